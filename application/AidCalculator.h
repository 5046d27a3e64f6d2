// The aid computation of the application editor: the guaranteed minimum income for the family's
// size, the aid with and without the 15 % increase for employed members, the community-work
// hours the aid requires and the amount to pay for the hours worked.
//
// It works on the texts of the editor's amount boxes, as the editor shows them, so that the
// order in which the editor writes its boxes gives the same figures in tests as on screen. A
// thin binder in the window copies texts between the widgets and this object.
#pragma once

#include "application/ApplicationState.h"
#include "application/BoxValue.h"
#include "platform/db/Currency.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace application {

// The level of one row of Barem.
struct BaremRand {
    db::Currency Barem;
    db::Currency BaremPerPers;
};

// Where the levels come from; read afresh on every computation.
class SursaBarem {
public:
    virtual ~SursaBarem() = default;
    // The row whose NrPers is `nrPers` (1 to 6). Throws db::DbException when there is none.
    virtual BaremRand rand(int nrPers) = 0;
};

class BaremDinBaza : public SursaBarem {
public:
    explicit BaremDinBaza(db::Database& baza) : baza_(baza) {}
    BaremRand rand(int nrPers) override;

private:
    db::Database& baza_;
};

// Indexes of the editor's boxes txtCerere(i) that the computation reads or writes.
namespace Caseta {
inline constexpr int TotalVenituri = 12;
inline constexpr int VenitMembru = 13;
inline constexpr int Cuantum = 14;
inline constexpr int NrMembrii = 15;
inline constexpr int NrLucratori = 16;
inline constexpr int DePlata = 17;
inline constexpr int NrOreLucrate = 18;
inline constexpr int Numar = 20;  // txtCerere(0) to txtCerere(19)
}  // namespace Caseta

// Fixed constants of the computation.
inline constexpr int ProcentSpor = 15;         // increase for employed members, percent
inline constexpr int PragCuantum = 5;          // a positive aid with the increase below this is 10
inline constexpr int PragPlata = 10;           // a positive aid without it below this is 10
inline constexpr int OreLunare = 170;          // hours = 170 x aid / 670
inline constexpr int SumaReferintaOre = 670;

// A box whose number passes the range of an amount, met by a computation that a change of
// another box started. The clerk is told of that box when leaving it or at OK, with the cursor
// on it; a computation that needs it stops there without a message, and the figures that depend
// on it wait until it is mended.
class CasetaPreaMare : public SumaPreaMare {
public:
    explicit CasetaPreaMare(int caseta) : caseta_(caseta) {}
    int caseta() const { return caseta_; }

private:
    int caseta_;
};

// The sum of the amounts in currency arithmetic; a sum past the range of an amount throws
// SumaPreaMare.
db::Currency TotalVenituri(std::span<const db::Currency> sume);

// Amounts typed as texts, each read as an amount box reads its text, and their total. `gresit` is
// the index of the first text whose amount, or the total up to it, passes the range of an amount
// (-1 when every one fits); the amounts and the total then stop before it.
struct SumeCitite {
    std::vector<db::Currency> sume;
    db::Currency total;
    int gresit = -1;
};
SumeCitite CitesteSume(const QStringList& texte);

class CalculAjutor {
public:
    CalculAjutor(const CerereEditata& cerere, SursaBarem& barem);

    // Texts of the boxes and of the two labels.
    const QString& text(int index) const { return casete_.at(index); }
    const QString& lblCuantum() const { return lblCuantum_; }
    const QString& lblNrOre() const { return lblNrOre_; }
    void setLblCuantum(const QString& t) { lblCuantum_ = t; }
    void setLblNrOre(const QString& t) { lblNrOre_ = t; }

    // Writes a box, by the clerk's typing or by the program; a changed text runs the box's
    // change handler, which may write other boxes in turn. Writing the text a box already
    // holds does nothing. A figure worked out past the range of an amount throws SumaPreaMare;
    // another box past that range stops the recomputation quietly (CasetaPreaMare).
    void setText(int index, const QString& t);

    // Working values, from the last run of CalcCuantum that found at least one member.
    db::Currency VenitMinim() const { return venitMinim_; }
    db::Currency Cuantum() const { return cuantum_; }
    db::Currency Plata() const { return plata_; }
    uint8_t Salar() const { return salar_; }

    // The aid with the increase, rounded to whole lei (halves to even). A figure past the range
    // of an amount throws SumaPreaMare (CasetaPreaMare when it is the total income's box),
    // leaving the working values as they were.
    db::Currency CalcCuantum();
    // The most the amount to pay may be: the aid with the increase, rounded half up to whole lei
    // as the amount for every hour worked is; from the last run of CalcCuantum.
    db::Currency DePlataMaxima() const;
    // Everything again after the member list changed; `randuriLista` is the list's row count.
    void Calcule(int randuriLista);
    // Leaving the status list: only the aid box is rewritten.
    void LaParasireStatut();

private:
    void scrie(int index, const QString& t);
    // The number of a box; CasetaPreaMare when it passes the range of an amount.
    db::Currency valoareCaseta(int index) const;
    void laSchimbare(int index);
    bool scrieCuantum();
    void scrieCuantumSiPlata();
    void scrieOreCalculate();
    void scrieDePlata();

    const CerereEditata& cerere_;
    SursaBarem& barem_;
    std::array<QString, Caseta::Numar> casete_;
    QString lblCuantum_;
    QString lblNrOre_;
    db::Currency venitMinim_;
    db::Currency cuantum_;
    db::Currency plata_;
    uint8_t salar_ = 0;
    bool calculat_ = false;   // a run of CalcCuantum found members
};

}  // namespace application
