// What the convert-and-update window needs of the windows of other folders: the help text it
// offers read into the help window, its two set panels run through the set switch, which
// reaches every record window, and the record card's save question before a job. gui/app
// implements it where the program is put together.
#pragma once

#include "app/switching.hpp"

#include <string>

namespace velorin::maintenance::ui {

class KonvertierUmfeld {
  public:
    // The program's help (F1, and when the window is left) or the update help ("&Hilfe") read
    // into the help window.
    virtual void programmhilfeLaden() = 0;
    virtual void updatehilfeLaden() = 0;
    // A set panel pressed: true when it sinks.
    virtual bool satzPanelGedrueckt(app::SetPanel panel) = 0;
    // The status line's text while the mouse moves over a set panel, or empty for none.
    virtual std::string satzPanelHinweis(app::SetPanel panel, const std::string& statuszeile) = 0;
    // A set panel released over itself: the set switch.
    virtual void satzPanelLosgelassen(app::SetPanel panel) = 0;
    // Before a job that changes a kind's files or DB_ART: the shown record card's edits
    // offered for saving; false when the card kept them and the job is not to run.
    virtual bool vorDateijobFragen() = 0;
    // After such a job: the names of the kind in force read again where the job replaced its
    // files, and a shown picker filled again.
    virtual void nachDateijob() = 0;

  protected:
    ~KonvertierUmfeld() = default;
};

} // namespace velorin::maintenance::ui
