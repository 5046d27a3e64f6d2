// The decisions in batch: the grant decisions of a chosen set of applications in one document,
// one decision a page, each filled into the body of the grant template whatever its action.
// The menu item that runs it keeps its caption as the state of the run.
#pragma once

#include "documents/Anexa2Caller.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <functional>
#include <vector>

namespace documents {

// The captions of the menu item: as the main window is built, while a run lasts, after a run.
inline constexpr char CaptionToateDisp[] = "Generare dispozitii ...";
inline constexpr char CaptionOpresteTiparirea[] = "Opreste tiparirea";
inline constexpr char CaptionDupaTiparire[] = "Tiparire toate dispozitiile (Anexele 2) ...";

// The template every decision of the batch is filled into.
inline constexpr char SablonLot[] = "acordare.rtf";

struct CerereLot {
    int32_t CerereID = 0;
    qint64 NrCerere = 0;
};
// The applications whose NrCerere lies from `min` to `max`, both included, in NrCerere order.
std::vector<CerereLot> cereriInterval(db::Database& baza, int min, int max);

// The filled bodies of the applications that have a decision, in the order given; an application
// without one is told ("Cererea nr ... nu are dispozitie!") and left out.
std::vector<QByteArray> corpuriLot(db::Database& baza, const std::vector<CerereLot>& cereri, const QByteArray& corp);

// "Generare dispozitii ...": `arataAlegerea` shows the decision-print choice, which answers in
// `f`; then the chosen decisions are put into Disp.rtf, which opens as the single decision does.
void mnuToateDisp_Click(IAnexa2Caller& f, const std::function<void()>& arataAlegerea);

}  // namespace documents
