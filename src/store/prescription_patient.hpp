// The patient a prescription is printed for, as the pick on the patient card hands it over.
#pragma once

#include <string>

namespace velorin::store {

// "first name name" (empty when both are blank), street, post code and town (Windows-1252).
struct RezeptPatient {
    std::string name;
    std::string strasse;
    std::string ort;
};

} // namespace velorin::store
