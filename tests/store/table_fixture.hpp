// A patient table in a temporary folder, bound exclusively, with its events recorded.
#pragma once

#include "store/common.hpp"
#include "store/table_binding.hpp"
#include "store/table_files.hpp"
#include "support/fakes.hpp"

#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace velorin::test {

using store::TableBinding;

struct TableFixture : ::testing::Test, DiensteMitCommon {
    TempDir dir;
    store::TableFileLog log;
    TableBinding kartei{common, log};
    // The name shown at each Reposition, and the actions Validate was asked about.
    std::vector<std::string> repositions;
    std::vector<int> validations;

    TableFixture() {
        kartei.onReposition = [this] { repositions.push_back(kartei.value(0)); };
        kartei.onValidate = [this](int action) {
            validations.push_back(action);
            return TableBinding::ValidateAnswer::GoOn;
        };
    }

    std::string path() const { return dir.file(store::kPatientenDatei); }

    bool open(TableBinding::Sharing sharing = TableBinding::Sharing::Exclusive) {
        return kartei.open(path(), store::kKartei, sharing);
    }

    // Appends one card per name through the add state; nullptr leaves the name NULL.
    void cards(std::initializer_list<const char*> names) {
        for (const char* n : names) {
            kartei.addNew();
            if (n) kartei.setValue(store::karteiSpalten::name, n);
            kartei.update();
        }
        repositions.clear();
        validations.clear();
    }

    // The stored values of a column from the first row to the end; the walk ends at the end.
    std::vector<std::optional<std::string>> column(int position) {
        std::vector<std::optional<std::string>> out;
        for (kartei.moveFirst(); !kartei.eof(); kartei.moveNext())
            out.push_back(kartei.field(position));
        return out;
    }
};

} // namespace velorin::test
