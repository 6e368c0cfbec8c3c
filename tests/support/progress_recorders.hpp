// The progress line and the keyword lists as the cores see them, recorded.
#pragma once

#include "search/keyword_builder.hpp"

#include <functional>
#include <string>
#include <vector>

namespace velorin::test {

// The progress line: in `log` each text shown as it stands, "[v]"/"[h]" for shown and hidden,
// "[c]"/"[l]" for centred and left-aligned, "[s]"/"[n]" for the hourglass; the texts alone in
// `texts`, with the time of each from the clock when one is given.
class RecordingLabel : public search::FortschrittszeilenFenster {
  public:
    RecordingLabel() = default;
    explicit RecordingLabel(const double& uhr) : uhr_(&uhr) {}

    void label2Text(const std::string& caption) override {
        text = caption;
        texts.push_back(caption);
        log.push_back(caption);
        if (uhr_) times.push_back(*uhr_);
    }
    void label2Sichtbar(bool shown) override {
        visible = shown;
        log.push_back(shown ? "[v]" : "[h]");
    }
    void label2Zentriert(bool centred) override { log.push_back(centred ? "[c]" : "[l]"); }
    void setBusy(bool busy) override { log.push_back(busy ? "[s]" : "[n]"); }

    std::string text;
    bool visible = false;
    std::vector<std::string> log;
    std::vector<std::string> texts;
    std::vector<double> times;

  private:
    const double* uhr_ = nullptr;
};

// The keyword lists: each fill in `calls` ("List1:<count>", "List2:<count>"), the repertorisation
// greyed as "grau", the lists' entries, and a step run after each fill.
class RecordingLists : public search::StichwortlistenFenster {
  public:
    void listeFuellen(search::Stichwortart art, std::vector<std::string> stichworte) override {
        const bool indikation = art == search::Stichwortart::Indikation;
        calls.push_back(std::string(indikation ? "List1" : "List2") + ":" +
                        std::to_string(stichworte.size()));
        (indikation ? list1 : list2) = std::move(stichworte);
        if (nachFuellen) nachFuellen();
    }
    void repertorisationGrau() override { calls.push_back("grau"); }

    std::vector<std::string> calls;
    std::vector<std::string> list1, list2;
    std::function<void()> nachFuellen;
};

} // namespace velorin::test
