#pragma once

#include <QString>

#include <functional>

/// A question put to the user as code below the window sees it: true for Yes (or OK). The window and the
/// command line build it from their dialogs (ConfirmYesNo, ConfirmOkCancel in app/userdialogs.h).
using TConfirm = std::function<bool(const QString &question)>;
