/*
 * Turns the small stored codes into fixed texts: Anexa 14 headings, occupation labels, dwelling
 * names, decision templates and construction letters, plus the titled code ranges of the printed
 * form. Each lookup returns an empty text for a code it does not know. The tables are
 * function-local statics, built on first use and indexed by the code minus one.
 */
#include "core/codes/CodeSets.h"

#include <array>

namespace core::codes {

QString coloanaAnexa14(int stare) {
    switch (stare) {
    case StareCerere::SchimbareTitular: return QStringLiteral("Schimbare titular");
    case StareCerere::ModificareCuantum: return QStringLiteral("Modificare cuantum");
    case StareCerere::Suspendata: return QStringLiteral("Suspendare drept");
    case StareCerere::Incetata: return QStringLiteral("Incetare drept");
    default: return {};
    }
}

QString etichetaOcupatie(int ocupatie) {
    static const std::array<const char*, 10> etichete = {
        "Salariat", "Independent", "Somer", "Lucrator ocazional", "Pensionar",
        "Fara loc de munca", "Casnic(a)", "Elev*", "Student*", "Lucrator agricol"};
    // Codes start at 1: occupation 5 reads index 4, "Pensionar", while 0 (NimicAles) and 11 fall
    // outside the range and give an empty text.
    if (ocupatie < 1 || ocupatie > int(etichete.size())) return {};
    return QString::fromLatin1(etichete[ocupatie - 1]);
}

QString denumireCategorieLocuinta(int cod) {
    // The array length comes from CategorieLocuinta::Numar, so the bound check below follows that
    // constant; the names read the same as the DateGen dwelling rows.
    static const std::array<const char*, CategorieLocuinta::Numar> denumiri = {
        "Casa cu curte", "Casa fara curte", "Apartament la bloc", "Locuinta sociala",
        "Locuinta de serviciu", "Locuinta de necesitate", "Institutionalizat", "Nu are locuinta"};
    if (cod < 1 || cod > int(denumiri.size())) return {};
    return QString::fromLatin1(denumiri[cod - 1]);
}

QString sablonDispozitie(int actiune) {
    switch (actiune) {
    case ActiuneDispozitie::Acordare: return QStringLiteral("acordare.rtf");
    case ActiuneDispozitie::Respingere: return QStringLiteral("respingere.rtf");
    case ActiuneDispozitie::Modificare: return QStringLiteral("modificare.rtf");
    case ActiuneDispozitie::Suspendare: return QStringLiteral("suspendare.rtf");
    case ActiuneDispozitie::Incetare: return QStringLiteral("incetare.rtf");
    default: return {};
    }
}

QString literaTipLocuinta(int tip) {
    // Only codes 1 and 2 have a letter; every other code, 0 included, gives an empty text.
    if (tip == 1) return QStringLiteral("A");
    if (tip == 2) return QStringLiteral("B");
    return {};
}

std::span<const Grup> grupuriVenituri() {
    // Each group covers the codes from primul to ultimul, both included. Together the groups run
    // without gaps from 1 to 80, the range of NumarVenituri, so every income code falls in exactly
    // one group.
    static const Grup grupuri[] = {
        {1, 3, "VENITURI DIN ACTIVITATI INDEPENDENTE "},
        {4, 24, "SALARIUL SI ALTE DREPTURI SALARIALE"},
        {25, 25, "VENITURI DIN CEDAREA FOLOSINTEI BUNURILOR"},
        {26, 30, "VENITURI DIN INVESTITII"},
        {31, 40, "PENSII"},
        {41, 44, "INDEMNIZATII"},
        {45, 48, "INDEMNIZATII SI STIMULENTE PENTRU CRESTEREA COPILULUI"},
        {49, 57, "INDEMNIZATII CU CARACTER PERMANENT"},
        {58, 61, "VENITURI DIN ACTIVITATI AGRICOLE"},
        {62, 63, "VENITURI DIN PREMII SI DIN JOCURI DE NOROC"},
        {64, 64, "VENITULUI DIN TRANSFERUL PROPRIETATILOR IMOBILIARE DIN PATRIMONIUL PERSONAL SI AL "
                 "DEZMEMBRAMINTELOR ACESTUIA"},
        {65, 69, "VENITURI DIN ALTE SURSE"},
        {70, 70, "VENITURI OBTINUTE DIN STRAINATATE"},
        {71, 73, "ALOCATII"},
        {74, 75, "BURSE*"},
        {76, 76, "AJUTOARE"},
        {77, 80, "ALTE SURSE DE VENIT"},
    };
    // The array is static, so the returned span stays valid after the call ends.
    return grupuri;
}

std::span<const Grup> grupuriBunuri() {
    // The groups run without gaps over codes 1 to 29, the count of NumarBife. Codes 20–21 and
    // 22–29 are two separate groups that share the title TERENURI.
    static const Grup grupuri[] = {
        {1, 1, "BUNURI IMOBILE"},
        {2, 3, "BUNURI MOBILE"},
        {4, 12, "MIJLOACE TRANSPORT"},
        {13, 14, "UTILAJE AGRICOLE*"},
        {15, 16, "UTILAJE PRELUCRARE AGRICOLA*"},
        {17, 19, "UTILAJE PRELUCRAT LEMNUL*"},
        {20, 21, "TERENURI"},
        {22, 29, "TERENURI"},
    };
    return grupuri;
}

}  // namespace core::codes
