// Writing a generated document beside the program and handing it to the word processor.
#pragma once

#include <QByteArray>
#include <QString>

namespace documents {

// The fixed names of the generated documents, in the program's folder.
inline constexpr char FisierFisa[] = "Fisa.rtf";
inline constexpr char FisierDispozitie[] = "Disp.rtf";
inline constexpr char FisierRaport[] = "Rap.rtf";
inline constexpr char FisierCerereGoala[] = "CerereGol.rtf";
inline constexpr char FisierAnchetaGoala[] = "AnchetaGol.rtf";

// The program folder + "/" + name.
QString caleDocument(const QString& numeFisier);

// Writes the document under its name in the program's folder: first to a temporary file that
// is then renamed, so a failure never leaves half a document in place of the previous one. On
// failure it shows why and returns false.
bool ScrieDocument(const QString& numeFisier, const QByteArray& continut);

// How a document is opened.
enum class ModDeschidere {
    Word,      // the desktop's default application, whatever the settings say
    AppWord,   // the program that the setting AppWord names (the decision documents)
};

// Opens the document `numeFisier` of the program's folder. A failure is shown (for AppWord
// with the message that asks for a correct setting) and the program goes on.
void DeschideDocument(const QString& numeFisier, ModDeschidere mod);

}  // namespace documents
