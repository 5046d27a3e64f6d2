// The decision document of one application: the town hall, the application, the titular, the
// family's address and the application's decision row (UltimaDispozitie.h).
#pragma once

#include "documents/Inlocuire.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <QDate>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>

namespace documents {

// The word written before the street in a decision's address. The decision keeps its own and
// leaves the setting of the same purpose alone.
inline constexpr char PrefixStrada[] = "str.";

// The family's address: the locality, then ", str. " street, ", nr. ", ", sc. ", ", ap. " for
// each part that is not empty (a missing locality leaves the address starting with a comma).
QString AdresaDispozitie(const QVariant& localitate, const QVariant& strada, const QVariant& nr,
                         const QVariant& sc, const QVariant& ap);

// The decision's placeholders with their values, in the order they are replaced. Empty columns,
// codes without their DateGen row and missing rows give the empty text.
TabelInlocuiri valoriDispozitie(db::Database& baza, int32_t CerereID);

// The decision's placeholders for many applications in a row: the town hall and the code texts
// are read once, the per-application queries are prepared once.
class UmplereDispozitie {
public:
    explicit UmplereDispozitie(db::Database& baza);
    ~UmplereDispozitie();
    UmplereDispozitie(const UmplereDispozitie&) = delete;
    UmplereDispozitie& operator=(const UmplereDispozitie&) = delete;

    // As valoriDispozitie.
    TabelInlocuiri valori(int32_t CerereID);
    // The same, or nothing when the application has no decision row.
    std::optional<TabelInlocuiri> valoriCuDispozitie(int32_t CerereID);

private:
    // The placeholders for the application whose decision row is `dispozitie`.
    TabelInlocuiri tabel(int32_t CerereID, const QVariantList& dispozitie);

    struct Impl;
    std::unique_ptr<Impl> d;
};

// Fills `corp` for the application; always true.
bool FillDispozitie(int32_t CerereID, QByteArray& corp);

}  // namespace documents
