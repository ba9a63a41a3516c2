#pragma once

#include "translationsmodel.h"

#include <QCoreApplication>
#include <QTranslator>

// For tests that check texts as the code and the definitions write them: the built-in
// catalogues translate every shown text, also into English, so they leave the application
// here. The translations model keeps them for its lookups by language.
inline void showSourceTexts()
{
    const auto model = ValkornMobile::TranslationsModel::get();
    for (const auto translator : model->findChildren<QTranslator *>())
        QCoreApplication::removeTranslator(translator);
}
