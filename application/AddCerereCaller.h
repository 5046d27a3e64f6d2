// What the application editor needs of the window that opens it: the mode, the caller's open
// record sets on the selected application and its family, and the place where the editor hands
// its result back. The main window implements it; the editor knows no more of its caller.
#pragma once

#include "platform/db/RecordSet.h"

#include <cstdint>

namespace application {

class IAddCerereCaller {
public:
    virtual ~IAddCerereCaller() = default;

    // Mode of the editor, read once when it opens: 1 new application, 2 modify the application
    // on which RecCereri() stands.
    virtual uint8_t Adaug() const = 0;

    // The caller's record set on Cereri (modify mode: standing on the application shown). After
    // a complete save the editor replaces it with a set standing on the saved row, which the
    // caller reads to write its list row. May be null in add mode.
    virtual db::RecordSet* RecCereri() = 0;
    virtual void setRecCereri(db::RecordSet recCereri) = 0;

    // The caller's record set on Familii. After a complete save in add mode the editor replaces
    // it with a set standing on the new family row; modify mode leaves it alone.
    virtual db::RecordSet* RecFam() = 0;
    virtual void setRecFam(db::RecordSet recFam) = 0;

    // Set whenever the editor closes: true after a complete save, false otherwise.
    virtual void setESTE_OK(bool ok) = 0;
};

}  // namespace application
