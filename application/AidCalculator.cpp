#include "application/AidCalculator.h"

#include "application/BoxValue.h"
#include "core/routines/ListaMembri.h"
#include "platform/db/RecordSet.h"
#include "platform/ui/Prompts.h"

#include <algorithm>

namespace application {
namespace {

constexpr int64_t Scara = db::Currency::Scale;

[[noreturn]] void eroareCalcul(long numar, const QString& descriere)
{
    throw db::DbException(db::DbError{numar, descriere, QStringLiteral("Tarvolin")});
}

}  // namespace

BaremRand BaremDinBaza::rand(int nrPers)
{
    db::RecordSet rs(baza_, QStringLiteral("SELECT Barem, BaremPerPers FROM Barem WHERE NrPers = ?"),
                     {nrPers});
    if (rs.isEmpty())
        eroareCalcul(db::JetError::NoCurrentRecord,
                     QStringLiteral("Nu exista nivelul venitului minim pentru %1 persoane").arg(nrPers));
    if (rs.isNull(QStringLiteral("Barem")) || rs.isNull(QStringLiteral("BaremPerPers")))
        eroareCalcul(94, QStringLiteral("Invalid use of Null"));
    return {db::Currency::fromVariant(rs.value(QStringLiteral("Barem"))),
            db::Currency::fromVariant(rs.value(QStringLiteral("BaremPerPers")))};
}

db::Currency TotalVenituri(std::span<const db::Currency> sume)
{
    db::Currency total;
    for (const auto& s : sume)
        core::adunaLaTotal(total, s);
    return total;
}

SumeCitite CitesteSume(const QStringList& texte)
{
    SumeCitite r;
    for (int i = 0; i < texte.size(); ++i) {
        const std::optional<db::Currency> suma = citesteSuma(texte[i]);
        const std::optional<db::Currency> total = suma ? r.total.checkedPlus(*suma) : std::nullopt;
        if (!total) {
            r.gresit = i;
            break;
        }
        r.sume.push_back(*suma);
        r.total = *total;
    }
    return r;
}

CalculAjutor::CalculAjutor(const CerereEditata& cerere, SursaBarem& barem) : cerere_(cerere), barem_(barem) {}

void CalculAjutor::setText(int index, const QString& t)
{
    try {
        scrie(index, t);
    } catch (const CasetaPreaMare&) {
        // That box is told of when the clerk leaves it or presses OK, not at every key typed
        // elsewhere.
    }
}

db::Currency CalculAjutor::valoareCaseta(int index) const
{
    const std::optional<db::Currency> suma = citesteSuma(text(index));
    if (!suma)
        throw CasetaPreaMare(index);
    return *suma;
}

void CalculAjutor::scrie(int index, const QString& t)
{
    if (casete_.at(index) == t)
        return;
    casete_[index] = t;
    // A number past the range of an amount is refused when the clerk leaves the box or the save
    // takes it; until then nothing is worked out from it, and typing goes on without a message at
    // every key.
    if (!citesteSuma(t))
        return;
    laSchimbare(index);
}

db::Currency CalculAjutor::CalcCuantum()
{
    const int64_t n = valoareIntreaga(text(Caseta::NrMembrii));
    if (n < 0 || n > 255)
        eroareCalcul(6, QStringLiteral("Overflow"));
    if (n == 0)
        return db::Currency();

    // Every step is checked: a figure past the range of an amount stops the computation with
    // its message, and the working values keep what they held.
    const db::Currency venit = valoareCaseta(Caseta::TotalVenituri);
    const BaremRand rand = barem_.rand(n <= 5 ? int(n) : 6);
    const db::Currency venitMinim =
        core::sumaInDomeniu(rand.Barem.checkedPlus(core::sumaInDomeniu(rand.BaremPerPers.checkedTimes(n - 5))));
    db::Currency cuantum = core::sumaInDomeniu(venitMinim.checkedMinus(venit));

    uint8_t salar = 0;
    if (core::ExistaMembrii(cerere_.MatMembrii)) {
        int lucratori = 0;
        for (const auto& m : cerere_.MatMembrii) {
            if (m.OcupatieID == 1 || m.OcupatieID == 2)
                ++salar;
            if (m.Lucrator)
                ++lucratori;
        }
        scrie(Caseta::NrLucratori, QString::number(lucratori));
    }

    // The increase goes on the difference even when it is negative; ties to even at the fourth
    // decimal, as a conversion to currency rounds.
    db::Currency spor;
    if (salar > 0)
        spor = sumaVerificata(rotunjesteLaPar(__int128(cuantum.raw()) * ProcentSpor, 100));

    db::Currency plata = cuantum;
    cuantum = core::sumaInDomeniu(cuantum.checkedPlus(spor));

    const db::Currency zero;
    if (cuantum < zero)
        cuantum = zero;
    else if (cuantum > zero && cuantum < db::Currency::fromUnits(PragCuantum))
        cuantum = db::Currency::fromUnits(10);
    if (plata < zero)
        plata = zero;
    else if (plata > zero && plata < db::Currency::fromUnits(PragPlata))
        plata = db::Currency::fromUnits(10);
    plata = leiVerificati(rotunjireInSus(plata.raw(), Scara));
    const db::Currency rotunjit = leiVerificati(rotunjesteLaPar(cuantum.raw(), Scara));

    venitMinim_ = venitMinim;
    salar_ = salar;
    plata_ = plata;
    cuantum_ = cuantum;
    calculat_ = true;
    return rotunjit;
}

void CalculAjutor::Calcule(int randuriLista)
{
    const int inregistrari = core::ArrayMembriCount(cerere_.MatMembrii);
    if (randuriLista != inregistrari)
        ui::message(QStringLiteral("Exceptie Vorn in Calcule: Nr Membrii din lista este diferite de cel din "
                                   "matrice. Sunati la 0700-000000"));
    try {
        scrie(Caseta::NrMembrii, QString::number(randuriLista));
        scrieCuantumSiPlata();
    } catch (const CasetaPreaMare&) {
        // Told of when the clerk leaves that box or presses OK.
    }
}

// The aid, the aid without the increase, the computed hours and the amount to pay, from the
// figures in the boxes; without workers there are no hours and the whole aid is paid.
void CalculAjutor::scrieCuantumSiPlata()
{
    const bool faraAjutor = scrieCuantum();
    lblCuantum_ = textSuma(plata_);
    if (valoareCaseta(Caseta::NrLucratori) <= db::Currency()) {
        lblNrOre_ = QStringLiteral("0");
        scrie(Caseta::DePlata, text(Caseta::Cuantum));
        return;
    }
    scrieOreCalculate();
    if (!faraAjutor)
        scrieDePlata();
}

// Writes the aid box; true when the aid is 0. Nothing is paid without an aid: an amount to pay
// kept from an earlier aid would be paid, and listed for payment, all the same.
bool CalculAjutor::scrieCuantum()
{
    const db::Currency cuantum = CalcCuantum();
    scrie(Caseta::Cuantum, textSuma(cuantum));
    if (cuantum != db::Currency())
        return false;
    scrie(Caseta::DePlata, QStringLiteral("0"));
    return true;
}

void CalculAjutor::LaParasireStatut()
{
    try {
        scrieCuantum();
    } catch (const CasetaPreaMare&) {
        // Told of when the clerk leaves that box or presses OK.
    }
}

db::Currency CalculAjutor::DePlataMaxima() const
{
    return leiVerificati(rotunjireInSus(cuantum_.raw(), Scara));
}

void CalculAjutor::laSchimbare(int index)
{
    const db::Currency membri = valoareCaseta(Caseta::NrMembrii);
    if (membri > db::Currency()) {
        const db::Currency venit = valoareCaseta(Caseta::TotalVenituri);
        const db::Currency pe = sumaVerificata(rotunjesteLaPar(__int128(venit.raw()) * Scara, membri.raw()));
        scrie(Caseta::VenitMembru, textSuma(pe));
    }

    const bool faraLucratori = valoareCaseta(Caseta::NrLucratori) <= db::Currency();
    if (index == Caseta::TotalVenituri) {
        scrieCuantumSiPlata();
    } else if (index == Caseta::NrOreLucrate) {
        if (faraLucratori) {
            scrie(Caseta::DePlata, text(Caseta::Cuantum));
            return;
        }
        if (valoareSuma(lblNrOre_) == db::Currency())
            return;
        // A stored application shows its stored figures without recomputing; the amount to pay
        // needs the unrounded aid, so it is computed here the first time the hours change.
        if (!calculat_)
            CalcCuantum();
        scrieDePlata();
    }
}

void CalculAjutor::scrieOreCalculate()
{
    // 170 x aid / 670, the product exact in currency; a few hours for every 39 lei of the aid.
    const __int128 ore = rotunjesteLaPar(__int128(cuantum_.raw()) * OreLunare, __int128(SumaReferintaOre) * Scara);
    lblNrOre_ = QString::number(static_cast<qlonglong>(ore));
}

void CalculAjutor::scrieDePlata()
{
    const db::Currency ore = valoareSuma(lblNrOre_);
    if (ore == db::Currency())
        return;
    // One formula wherever the amount to pay is computed: hours worked x the aid with the
    // increase (unrounded) / the computed hours, rounded half up to whole lei.
    // Hours above the computed hours count as the computed hours: the amount to pay never
    // exceeds the aid, while fewer hours still reduce it in proportion.
    const db::Currency lucrate = std::min(valoareCaseta(Caseta::NrOreLucrate), ore);
    __int128 p = __int128(lucrate.raw()) * cuantum_.raw();
    __int128 q = __int128(ore.raw()) * Scara;
    if (q < 0) {
        p = -p;
        q = -q;
    }
    scrie(Caseta::DePlata, textSuma(leiVerificati(rotunjireInSus(p, q))));
}

}  // namespace application
