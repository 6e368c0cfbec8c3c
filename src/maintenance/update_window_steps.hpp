// The window steps that the update and swap procedures hand to the convert-and-update window.
#pragma once

namespace velorin::maintenance {

class UpdateFensterSchritte {
  public:
    virtual ~UpdateFensterSchritte() = default;
    // The set panels: side 0's light green and side 1's red.
    virtual void ayurSeiteGruen() = 0;
    // The set panels the other way round: side 1's light green and side 0's red.
    virtual void tcmSeiteGruen() = 0;
    // The update status of the active family shown in the window's fields.
    virtual void statusZeigen() = 0;
    // The window's normal mouse pointer back after a busy run.
    virtual void normalerZeiger() = 0;
};

} // namespace velorin::maintenance
