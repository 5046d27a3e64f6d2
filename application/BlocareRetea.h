// The lock that serialises saves between workstations in network mode: the file snet.txt of the
// database folder, held open with an exclusive lock for the length of a save. The file is never
// created; without it no save can take the lock.
#pragma once

#include <QString>

namespace application {

class BlocareRetea {
public:
    enum class Stare { Luata, Ocupata, Lipseste };

    // Tries once, without waiting.
    explicit BlocareRetea(const QString& folderBazaDate);
    ~BlocareRetea();
    BlocareRetea(const BlocareRetea&) = delete;
    BlocareRetea& operator=(const BlocareRetea&) = delete;

    Stare stare() const { return stare_; }
    QString cale() const { return cale_; }
    void elibereaza();

    static QString numeFisier() { return QStringLiteral("snet.txt"); }

private:
    QString cale_;
    int fd_ = -1;
    Stare stare_ = Stare::Lipseste;
};

}  // namespace application
