#pragma once

// Included ahead of every window test's sources (cmake/Valkorn.cmake). Window tests run
// beside others, in the sanitizer build and on two cores too: a screen that comes in, a
// connection that settles or a reply that lands may take longer there than the 5 s that
// Qt Test's QTRY macros wait when no time is given. What such a test waits for must come,
// so waiting longer costs nothing while it passes; these wait 20 s.
#include <QtTest/qtestcase.h>

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), 20000)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), 20000)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, 20000)
