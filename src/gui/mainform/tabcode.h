#pragma once

#include "gui/mainform/tabpage.h"

/// The lists of the main window's tabs, as the tab dispatcher (`TMainForm::LoadTabData`) fills them.
enum class TTabCode : int
{
    Notes = 0,
    Contacts = 1,
    Events = 2,
    Photos = 3,
    NewsSites = 4,
    ToDo = 5,
    Songs = 6,
    Videos = 7,
};

inline constexpr int kTabCodeCount = 8;

/// The page that shows a tab code's list.
constexpr TPageIndex PageOfTab(TTabCode code)
{
    constexpr TPageIndex pages[kTabCodeCount] = {pgNotes, pgContacts, pgCalendar, pgPhotos,
                                                 pgNews,  pgToDo,     pgSongs,    pgVideos};
    return pages[int(code)];
}

/// The tab code of a page's list; false for a page without one (the player and debug pages).
constexpr bool TabOfPage(int page, TTabCode *code)
{
    for (int i = 0; i < kTabCodeCount; ++i)
        if (PageOfTab(TTabCode(i)) == page) {
            *code = TTabCode(i);
            return true;
        }
    return false;
}
