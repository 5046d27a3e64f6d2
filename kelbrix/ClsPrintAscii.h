// clsPrintAscii: raw text to the default printer, and a grid as fixed-width text.
#pragma once

#include "ComObject.h"
#include "RawPrinter.h"

namespace kelbrix {

class ClsPrintAscii final : public ComObject<_clsPrintAscii> {
public:
    explicit ClsPrintAscii(RawPrinter& printer = defaultPrinter())
        : ComObject(IID__clsPrintAscii), printer_(printer) {}

    void PrintFile(const QString& FileName) override;
    void PrintString(const QString& sir, const QString& DocName = QStringLiteral("Name document")) override;
    bool TransformFlexToFile(const IFlexGrid& Grid, const QString& FileName, FileError* error = nullptr) override;
    QString TransformFlexToString(const IFlexGrid& Grid) override;

private:
    void PrintRaw(const QString& text, const QString& DocName);

    RawPrinter& printer_;
};

}  // namespace kelbrix
