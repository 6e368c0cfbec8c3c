// Presses a command button's access key while a box has the focus, and notes the order in
// which the box was left, the button took the focus and the button clicked: the order a
// mouse click on the button gives.
#pragma once

#include "platform/threed_controls.hpp"

#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QTest>

namespace velorin::test {

class Zugriffstaste : public QObject {
  public:
    Zugriffstaste(QWidget* box, platform::SSCommand* knopf) : box_(box), knopf_(knopf) {
        box->installEventFilter(this);
        knopf->installEventFilter(this);
        connect(knopf, &platform::SSCommand::clicked, this, [this] { folge << "Klick"; });
    }

    // The box gets the focus, then Alt with the letter goes to it as the user types it.
    QStringList druecken(Qt::Key buchstabe) {
        box_->activateWindow();
        box_->setFocus();
        folge.clear();
        QTest::keyClick(box_, buchstabe, Qt::AltModifier);
        return folge;
    }

    QStringList folge;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::FocusOut) folge << "Box verlassen";
        if (watched == knopf_ && event->type() == QEvent::FocusIn) folge << "Knopf Fokus";
        return false;
    }

  private:
    QWidget* box_;
    platform::SSCommand* knopf_;
};

// The order a click gives.
inline const QStringList kWieEinKlick{"Box verlassen", "Knopf Fokus", "Klick"};

} // namespace velorin::test
