// SPDX-License-Identifier: GPL-3.0-or-later
#include "values_reset.h"

#include "io/file_error_message.h"
#include "message_box.h"
#include "text/message_ids.h"

namespace listrel::ui {

void tellValuesReset(QWidget* window, const Texts& texts, size_t count, const QString& path)
{
    if (count > 0)
        MessageBox::show(window, MessageBox::Icon::Warning, texts.text(msg::WarningTitle),
                         valuesResetMessage(count, path, texts));
}

} // namespace listrel::ui
