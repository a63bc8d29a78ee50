/*
 * Keeps the status text and emits textChanged only when the text changes.
 */
#include "platform/tstatuspanel.h"

void TStatusPanel::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    emit textChanged(text_);
}
