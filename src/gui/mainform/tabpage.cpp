#include "gui/mainform/tabpage.h"

#include "gui/dialogs/guarded.h"

bool TTabPage::Guarded(const std::function<void()> &command)
{
    return RunGuarded(FContext.dialogs, command);
}
