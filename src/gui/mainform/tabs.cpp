#include "gui/mainform/tabs.h"

#include "gui/device/debugpage.h"
#include "gui/device/playerpage.h"
#include "gui/mainform/mainform.h"
#include "gui/music/songtab.h"
#include "gui/news/newstab.h"
#include "gui/notes/memotab.h"
#include "gui/photos/phototab.h"
#include "gui/pim/addresstab.h"
#include "gui/pim/calendartab.h"
#include "gui/pim/todotab.h"
#include "gui/video/videotab.h"

void CreateTabPages(TMainForm &form)
{
    // One line per page: form.RegisterTabPage(page, new TXxxTab(form.Context())).
    form.RegisterTabPage(pgPlayer, new TPlayerPage(form.Context(), form.ManualFile()));
    form.RegisterTabPage(pgSongs, new TSongTab(form.Context()));
    form.RegisterTabPage(pgNotes, new TMemoTab(form.Context()));
    form.RegisterTabPage(pgNews, new TNewsTab(form.Context()));
    form.RegisterTabPage(pgContacts, new TAddressTab(form.Context()));
    form.RegisterTabPage(pgCalendar, new TCalendarTab(form.Context()));
    form.RegisterTabPage(pgToDo, new TToDoTab(form.Context()));
    form.RegisterTabPage(pgPhotos, new TPhotoTab(form.Context()));
    form.RegisterTabPage(pgVideos, new TVideoTab(form.Context()));
    form.RegisterTabPage(pgDebug, new TDebugPage(form.Context()));
}
