// The coded choices that the program stores as small numbers: the categories of DateGen, the codes
// that the program treats specially, and the predicates that every list and report shares, so that
// "active", "paid" and "not stopped" mean the same everywhere.
#pragma once

#include <QString>
#include <span>

namespace core::codes {

// Category numbers (DateGen.Tip).
namespace Tip {
inline constexpr int StareCerere = 1;
inline constexpr int GradRudenie = 2;
inline constexpr int SituatieProfesionala = 3;
inline constexpr int CategorieLocuinta = 4;
inline constexpr int RegimJuridicLocuinta = 5;
inline constexpr int TipIncalzireLocuinta = 6;
inline constexpr int LocuireImpreuna = 7;
inline constexpr int DetinereProprietati = 8;
inline constexpr int OptiuneSolicitant = 9;
inline constexpr int ActiuneDispozitie = 10;
inline constexpr int ResedintaStrainatate = 11;
inline constexpr int ModalitatePlata = 12;
inline constexpr int StareCivila = 21;
inline constexpr int NivelStudii = 22;
inline constexpr int DrepturiAsistenta = 24;
inline constexpr int TipCetatenie = 25;
inline constexpr int ModGospodarire = 26;
inline constexpr int ReprezentareLegala = 27;
inline constexpr int TipActIdentitate = 28;
inline constexpr int TipLocuinta = 29;     // "TIPLOCUINTA"
inline constexpr int TipAdeverinta = 30;   // "TIPACT"
inline constexpr int ResedintaDisp = 31;   // "RESEDINTA_DISP"
}  // namespace Tip

// Code 0 in an owning column means that nothing was chosen.
inline constexpr int NimicAles = 0;

// State of an application (Cereri.Stare) and of a member (CereriMembrii.Stare).
namespace StareCerere {
inline constexpr int FaraDispozitie = 1;
inline constexpr int Aprobata = 2;
inline constexpr int Suspendata = 3;
inline constexpr int Incetata = 4;
inline constexpr int Stare5 = 5;   // red in the main list, no other rule
inline constexpr int Stare6 = 6;   // active, like 2
inline constexpr int ModificareCuantum = 7;
inline constexpr int SchimbareTitular = 8;
}  // namespace StareCerere

// Active: 2 or 6.
constexpr bool esteActiva(int stare) { return stare == StareCerere::Aprobata || stare == StareCerere::Stare6; }
// Paid: exactly 2.
constexpr bool estePlatita(int stare) { return stare == StareCerere::Aprobata; }
// Not stopped: anything but 4.
constexpr bool nuEsteIncetata(int stare) { return stare != StareCerere::Incetata; }
// A changed right, listed by Anexa 14: 3, 4, 7 or 8.
constexpr bool areDreptModificat(int stare) {
    return stare == StareCerere::Suspendata || stare == StareCerere::Incetata ||
           stare == StareCerere::ModificareCuantum || stare == StareCerere::SchimbareTitular;
}
constexpr bool esteSuspendata(int stare) { return stare == StareCerere::Suspendata; }
constexpr bool esteIncetata(int stare) { return stare == StareCerere::Incetata; }

// Colour of an application's row in the main list.
enum class CuloareRand { Neschimbata, Neagra, Rosie };
constexpr CuloareRand culoareRand(int stare) {
    if (esteActiva(stare)) return CuloareRand::Neagra;
    if (stare == StareCerere::Suspendata || stare == StareCerere::Incetata || stare == StareCerere::Stare5)
        return CuloareRand::Rosie;
    return CuloareRand::Neschimbata;
}

// Anexa 14 column heading of a changed right; empty for the other states.
QString coloanaAnexa14(int stare);

// Relation of a member to the titular (CereriMembrii.RudenieID), current numbering.
namespace GradRudenie {
inline constexpr int Titular = 1;
inline constexpr int Partener = 2;
inline constexpr int Elev = 3;
inline constexpr int AltePersoane = 4;
inline constexpr int Parinte = 5;
inline constexpr int Primul = Titular;
inline constexpr int Ultimul = Parinte;
}  // namespace GradRudenie

// Everyone but the titular and the partner is printed among the children (0, 3, 4, 5).
constexpr bool esteCopilPeFormular(int rudenie) {
    return rudenie != GradRudenie::Titular && rudenie != GradRudenie::Partener;
}

// The older relation numbering (column CodRudenie of databases written before the upgrade).
namespace GradRudenieVechi {
inline constexpr int Titular = 1;
inline constexpr int Partener = 2;
inline constexpr int Concubin = 3;
inline constexpr int Elev = 4;
inline constexpr int AltePersoane = 5;
inline constexpr int Parinte = 6;
}  // namespace GradRudenieVechi

// The current code of an older one; codes outside 1..6 stay as they are.
constexpr int gradRudenieDinVechi(int vechi) {
    switch (vechi) {
    case GradRudenieVechi::Concubin: return GradRudenie::Partener;
    case GradRudenieVechi::Elev: return GradRudenie::Elev;
    case GradRudenieVechi::AltePersoane: return GradRudenie::AltePersoane;
    case GradRudenieVechi::Parinte: return GradRudenie::Parinte;
    default: return vechi;
    }
}

// Occupation of a member (CereriMembrii.OcupatieID).
namespace SituatieProfesionala {
inline constexpr int Salariat = 1;
inline constexpr int Independent = 2;
inline constexpr int Somer = 3;
inline constexpr int LucratorOcazional = 4;
inline constexpr int Pensionar = 5;
inline constexpr int FaraLocDeMunca = 6;
inline constexpr int Casnic = 7;
inline constexpr int Elev = 8;
inline constexpr int Student = 9;
inline constexpr int LucratorAgricol = 10;
}  // namespace SituatieProfesionala

// Occupations 1 and 2 raise the aid by 15 % and are counted in Cereri.Salar.
constexpr bool aduceMajorare(int ocupatie) {
    return ocupatie == SituatieProfesionala::Salariat || ocupatie == SituatieProfesionala::Independent;
}
// Label printed beside the code's mark on the application form; empty for code 0 or unknown codes.
QString etichetaOcupatie(int ocupatie);

// Dwelling kinds (Locuinte.Cod): fixed check boxes of the dwelling dialog.
namespace CategorieLocuinta {
inline constexpr int Numar = 8;
inline constexpr int CuCamereSiSuprafata = 6;  // kinds 1..6 ask for rooms and area
}  // namespace CategorieLocuinta
QString denumireCategorieLocuinta(int cod);    // "Casa cu curte" .. "Nu are locuinta"; empty otherwise

// Action of a decision (Dispozitii.Actiune).
namespace ActiuneDispozitie {
inline constexpr int Acordare = 1;
inline constexpr int Respingere = 2;
inline constexpr int Modificare = 3;
inline constexpr int Suspendare = 4;
inline constexpr int Incetare = 5;
}  // namespace ActiuneDispozitie
// The template of the decision document; empty for an action that produces no document.
QString sablonDispozitie(int actiune);

// Residence abroad (CereriMembrii.ResedintaID).
namespace ResedintaStrainatate {
inline constexpr int Nu = 1;
inline constexpr int Da = 2;
}  // namespace ResedintaStrainatate

// Payment mode (Cereri.ModPlata, Dispozitii.TipPlata).
namespace ModalitatePlata {
inline constexpr int MandatPostal = 1;
inline constexpr int ContBancar = 2;
inline constexpr int Casierie = 3;
}  // namespace ModalitatePlata
constexpr bool cereDateBancare(int modPlata) { return modPlata == ModalitatePlata::ContBancar; }

// Citizenship (CereriMembrii.CetatenieID).
namespace TipCetatenie {
inline constexpr int Romana = 1;
inline constexpr int UE = 2;
inline constexpr int NonUE = 3;
}  // namespace TipCetatenie

// Construction type (Cereri.TipLocuinta): "A" for 1, "B" for 2, empty otherwise.
QString literaTipLocuinta(int tip);

// Application kind (Cereri.TipCerere), a fixed list outside DateGen.
namespace TipCerere {
inline constexpr int CuSot = 1;        // "cu sot/sotie/etc"
inline constexpr int Monoparental = 2; // "monoparental"
}  // namespace TipCerere

// Fixed lists outside DateGen.
inline constexpr int NumarVenituri = 80;  // ListaVenituri, codes 1..80
inline constexpr int NumarBife = 29;      // Bife, rows 1..29

// A titled range of codes as the printed form groups them.
struct Grup {
    int primul;
    int ultimul;
    const char* titlu;
};
// Income groups (GrupVenituri) and goods groups (GrupBunuri), in printed order.
std::span<const Grup> grupuriVenituri();
std::span<const Grup> grupuriBunuri();

}  // namespace core::codes
