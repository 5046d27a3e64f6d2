/*
 * Holds two constant tables of DateGen rows. seed holds the twelve rows the upgrade checks for,
 * and toate holds everything a new database is filled with. toate copies seed's rows by index
 * instead of repeating them, so a text changed in seed changes in both tables; seed is defined
 * first in this file, so its rows are set before toate copies them. In toate the categories follow
 * the ascending order of their Tip numbers, and on every row ordine equals dataId. The RUDENIE
 * rows use the current numbering 1–5. The CATEGORIELOCUINTA texts are the same strings as
 * denumireCategorieLocuinta. The OCUPATIE texts match etichetaOcupatie, except that
 * etichetaOcupatie marks Elev and Student with an asterisk.
 */
#include "core/codes/DateGenRows.h"

#include "core/codes/CodeSets.h"

namespace core::codes {

namespace {

// The seeded rows: their texts and category names are fixed; Ordine equals the code.
const RandDateGen seed[] = {
    {"STATUT", Tip::StareCerere, 7, "MODIFICARE CUANTUM", 7},
    {"STATUT", Tip::StareCerere, 8, "SCHIMBARE TITULAR", 8},
    {"TIPLOCUINTA", Tip::TipLocuinta, 1, "TIP A", 1},
    {"TIPLOCUINTA", Tip::TipLocuinta, 2, "TIP B", 2},
    {"TIPACT", Tip::TipAdeverinta, 1, "AJOFM (somaj)", 1},
    {"TIPACT", Tip::TipAdeverinta, 2, "Finante", 2},
    {"TIPACT", Tip::TipAdeverinta, 3, "de la scoala (pt elevi)", 3},
    {"TIPACT", Tip::TipAdeverinta, 4, "medicala (pt scutire de munca)", 4},
    {"TIPACT", Tip::TipAdeverinta, 5, "Pensie", 5},
    {"RESEDINTA_DISP", Tip::ResedintaDisp, 1, "CU DOMICILIU IN", 1},
    {"RESEDINTA_DISP", Tip::ResedintaDisp, 2, "CU RESEDINTA IN", 2},
    {"RESEDINTA_DISP", Tip::ResedintaDisp, 3, "CARE LOCUIESTE IN", 3},
};

// A new database: every set, with the printed labels where the form fixes them and plain wording
// elsewhere. Display order follows the code.
const RandDateGen toate[] = {
    {"STATUT", Tip::StareCerere, 1, "FARA DISPOZITIE", 1},
    {"STATUT", Tip::StareCerere, 2, "APROBATA", 2},
    {"STATUT", Tip::StareCerere, 3, "SUSPENDATA", 3},
    {"STATUT", Tip::StareCerere, 4, "INCETATA", 4},
    {"STATUT", Tip::StareCerere, 5, "RESPINSA", 5},
    {"STATUT", Tip::StareCerere, 6, "REPUSA IN PLATA", 6},
    seed[0],
    seed[1],

    {"RUDENIE", Tip::GradRudenie, 1, "TITULARUL", 1},
    {"RUDENIE", Tip::GradRudenie, 2, "sot/sotie", 2},
    {"RUDENIE", Tip::GradRudenie, 3, "elev", 3},
    {"RUDENIE", Tip::GradRudenie, 4, "alte pers", 4},
    {"RUDENIE", Tip::GradRudenie, 5, "parinte", 5},

    {"OCUPATIE", Tip::SituatieProfesionala, 1, "Salariat", 1},
    {"OCUPATIE", Tip::SituatieProfesionala, 2, "Independent", 2},
    {"OCUPATIE", Tip::SituatieProfesionala, 3, "Somer", 3},
    {"OCUPATIE", Tip::SituatieProfesionala, 4, "Lucrator ocazional", 4},
    {"OCUPATIE", Tip::SituatieProfesionala, 5, "Pensionar", 5},
    {"OCUPATIE", Tip::SituatieProfesionala, 6, "Fara loc de munca", 6},
    {"OCUPATIE", Tip::SituatieProfesionala, 7, "Casnic(a)", 7},
    {"OCUPATIE", Tip::SituatieProfesionala, 8, "Elev", 8},
    {"OCUPATIE", Tip::SituatieProfesionala, 9, "Student", 9},
    {"OCUPATIE", Tip::SituatieProfesionala, 10, "Lucrator agricol", 10},

    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 1, "Casa cu curte", 1},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 2, "Casa fara curte", 2},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 3, "Apartament la bloc", 3},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 4, "Locuinta sociala", 4},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 5, "Locuinta de serviciu", 5},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 6, "Locuinta de necesitate", 6},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 7, "Institutionalizat", 7},
    {"CATEGORIELOCUINTA", Tip::CategorieLocuinta, 8, "Nu are locuinta", 8},

    {"REGIMJURIDIC", Tip::RegimJuridicLocuinta, 1, "Proprietate personala", 1},
    {"REGIMJURIDIC", Tip::RegimJuridicLocuinta, 2, "In inchiriere public/privat", 2},
    {"REGIMJURIDIC", Tip::RegimJuridicLocuinta, 3, "Alte situatii", 3},

    {"INCALZIRE", Tip::TipIncalzireLocuinta, 1, "Energie termica in sistem centralizat", 1},
    {"INCALZIRE", Tip::TipIncalzireLocuinta, 2, "Gaze naturale", 2},
    {"INCALZIRE", Tip::TipIncalzireLocuinta, 3, "Lemne, carbuni, combustibili petrolieri", 3},

    {"LOCUIREIMPREUNA", Tip::LocuireImpreuna, 1, "Nu locuieste cu alte persoane", 1},
    {"LOCUIREIMPREUNA", Tip::LocuireImpreuna, 2, "Locuieste cu alte persoane", 2},
    {"LOCUIREIMPREUNA", Tip::LocuireImpreuna, 3, "Locuieste cu alte familii", 3},

    {"DETINERE", Tip::DetinereProprietati, 1, "Nu detine bunuri in proprietate", 1},
    {"DETINERE", Tip::DetinereProprietati, 2, "Locuinta", 2},
    {"DETINERE", Tip::DetinereProprietati, 3, "Teren agricol", 3},
    {"DETINERE", Tip::DetinereProprietati, 4, "Locuinta si teren agricol", 4},

    {"OPTIUNE", Tip::OptiuneSolicitant, 1, "Ajutor social", 1},
    {"OPTIUNE", Tip::OptiuneSolicitant, 2, "Ajutor social si ajutor pentru incalzirea locuintei", 2},

    {"ACTIUNE", Tip::ActiuneDispozitie, 1, "Acordare", 1},
    {"ACTIUNE", Tip::ActiuneDispozitie, 2, "Respingere", 2},
    {"ACTIUNE", Tip::ActiuneDispozitie, 3, "Modificare", 3},
    {"ACTIUNE", Tip::ActiuneDispozitie, 4, "Suspendare", 4},
    {"ACTIUNE", Tip::ActiuneDispozitie, 5, "Incetare", 5},

    {"RESEDINTA", Tip::ResedintaStrainatate, 1, "NU", 1},
    {"RESEDINTA", Tip::ResedintaStrainatate, 2, "DA", 2},

    {"MODPLATA", Tip::ModalitatePlata, 1, "Mandat postal", 1},
    {"MODPLATA", Tip::ModalitatePlata, 2, "In cont bancar", 2},
    {"MODPLATA", Tip::ModalitatePlata, 3, "Casierie", 3},

    {"STARECIVILA", Tip::StareCivila, 1, "Casatorit(a)", 1},
    {"STARECIVILA", Tip::StareCivila, 2, "Necasatorit(a)", 2},
    {"STARECIVILA", Tip::StareCivila, 3, "Vaduv(a)", 3},
    {"STARECIVILA", Tip::StareCivila, 4, "Divortat(a)", 4},
    {"STARECIVILA", Tip::StareCivila, 5, "Despartit in fapt", 5},
    {"STARECIVILA", Tip::StareCivila, 6, "Uniune consensuala", 6},

    {"STUDII", Tip::NivelStudii, 1, "Fara studii", 1},
    {"STUDII", Tip::NivelStudii, 2, "Generale", 2},
    {"STUDII", Tip::NivelStudii, 3, "Medii", 3},
    {"STUDII", Tip::NivelStudii, 4, "Superioare", 4},

    {"DRASSOCIALA", Tip::DrepturiAsistenta, 1, "NU", 1},
    {"DRASSOCIALA", Tip::DrepturiAsistenta, 2, "DA, din Romania", 2},
    {"DRASSOCIALA", Tip::DrepturiAsistenta, 3, "DA, din alte tari", 3},

    {"CETATENIE", Tip::TipCetatenie, 1, "Romana", 1},
    {"CETATENIE", Tip::TipCetatenie, 2, "UE", 2},
    {"CETATENIE", Tip::TipCetatenie, 3, "Non UE", 3},

    {"GOSPODARIRE", Tip::ModGospodarire, 1, "singura", 1},
    {"GOSPODARIRE", Tip::ModGospodarire, 2, "impreuna cu alta(e) persoana(e) singura(e)", 2},
    {"GOSPODARIRE", Tip::ModGospodarire, 3, "impreuna cu alta(e) familie(i)", 3},

    {"REPRLEGAL", Tip::ReprezentareLegala, 1, "familiei mele", 1},
    {"REPRLEGAL", Tip::ReprezentareLegala, 2, "persoanei indreptatite in numele careia se face cererea", 2},

    {"ACTIDENTITATE", Tip::TipActIdentitate, 1, "BI", 1},
    {"ACTIDENTITATE", Tip::TipActIdentitate, 2, "CI", 2},
    {"ACTIDENTITATE", Tip::TipActIdentitate, 3, "CI provizorie", 3},
    {"ACTIDENTITATE", Tip::TipActIdentitate, 4, "Pasaport", 4},
    {"ACTIDENTITATE", Tip::TipActIdentitate, 5, "Permis de sedere", 5},
    {"ACTIDENTITATE", Tip::TipActIdentitate, 6, "Certificat de nastere", 6},

    seed[2],
    seed[3],
    seed[4],
    seed[5],
    seed[6],
    seed[7],
    seed[8],
    seed[9],
    seed[10],
    seed[11],
};

}  // namespace

// Returns a read-only view of toate. toate has static storage and holds only string literals, so
// the view and every continut pointer stay valid for the whole run. The length comes from the
// array itself, so adding a row to toate needs no change here. Rows arrive grouped by Tip in
// ascending Tip order. Within each set the rows are sorted by code, so the order of the rows
// matches the Ordine column.
std::span<const RandDateGen> randuriDateGen() { return toate; }

// Returns the twelve seed rows in the order they are listed: two StareCerere rows (7, 8), two
// TipLocuinta rows, five TipAdeverinta rows and three ResedintaDisp rows. toate includes all
// twelve, so a database filled from randuriDateGen already has every seed (Tip, DataID) pair.
std::span<const RandDateGen> randuriSeedDateGen() { return seed; }

}  // namespace core::codes
