#!/bin/bash
# Rewrites valkornmobile_qml.qrc from the QML folder: every component of the module
# "Valkorn.Mobile" lands under ":/imports/Valkorn/Mobile/qml/".
set -euo pipefail
cd "$(dirname "$0")/../.."
{
    echo '<!-- The toolkit'"'"'s QML components; written by resources/tools/listqml.sh. -->'
    echo '<RCC>'
    echo '    <qresource prefix="/imports/Valkorn/Mobile/qml">'
    for file in $(cd qml && ls *.qml *.js 2>/dev/null | sort); do
        echo "        <file alias=\"$file\">../qml/$file</file>"
    done
    echo '    </qresource>'
    echo '</RCC>'
} > resources/valkornmobile_qml.qrc
