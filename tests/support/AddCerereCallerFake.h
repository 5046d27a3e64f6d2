// The main window's side of the application editor, for tests: the mode and the open records it
// hands the editor, and the result the save hands back.
#pragma once

#include "application/AddCerereCaller.h"
#include "platform/db/RecordSet.h"

#include <cstdint>
#include <optional>

namespace testing_support {

class AddCerereCallerFake : public application::IAddCerereCaller {
public:
    uint8_t Adaug() const override { return adaug; }
    db::RecordSet* RecCereri() override { return recCereri ? &*recCereri : nullptr; }
    void setRecCereri(db::RecordSet rs) override { recCereri.emplace(std::move(rs)); }
    db::RecordSet* RecFam() override { return recFam ? &*recFam : nullptr; }
    void setRecFam(db::RecordSet rs) override { recFam.emplace(std::move(rs)); }
    void setESTE_OK(bool ok) override { esteOk = ok; }

    uint8_t adaug = 1;
    std::optional<db::RecordSet> recCereri;
    std::optional<db::RecordSet> recFam;
    std::optional<bool> esteOk;
};

}  // namespace testing_support
