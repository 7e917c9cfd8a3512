#pragma once

#include "app/statusline.h"
#include "app/tabcode.h"

/// What core commands ask of their caller besides the status line: a list to read again after they
/// changed files on the player.
class IMainServices : public IStatusLine
{
public:
    /// Reads a list again.
    virtual void LoadTabData(TTabCode tabCode) = 0;
};
