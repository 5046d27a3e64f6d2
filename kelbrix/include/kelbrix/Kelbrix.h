// Published interface of the Kelbrix library: the four creatable classes, their class and
// interface identities, and the method order that clients bound to the function tables rely on.
// Clients include this header only; they never link the library, they create its objects by
// class identity (see platform/com).
#pragma once

#include <QDate>
#include <QString>

namespace kelbrix {

// Identities are kept in their registry text form.
inline constexpr const char* LIBID_Kelbrix = "{15A4F084-5456-4911-AD1E-CD892BD876CF}";
inline constexpr const char* CLSID_clsPrintAscii = "{C69E9DF8-197C-45EB-858C-E2AF6812833D}";
inline constexpr const char* IID__clsPrintAscii = "{7764EB4C-809D-48E9-A3C1-3D60D3BE97A1}";
inline constexpr const char* CLSID_clsFile = "{69A3AE8C-8778-499C-9BE6-E699368097BA}";
inline constexpr const char* IID__clsFile = "{23124857-888B-4783-9898-9F9317A9A576}";
inline constexpr const char* CLSID_clsSir = "{46696D0F-74D3-456F-AB24-BBD503F7D352}";
inline constexpr const char* IID__clsSir = "{693A1529-C6DB-471B-B9EA-3C0E1419BE6A}";
inline constexpr const char* CLSID_clsData = "{6B817792-3B98-4424-B2A5-D3A932711050}";
inline constexpr const char* IID__clsData = "{E6B81478-38BC-424F-B87C-93987E3F4EE8}";
inline constexpr const char* IID_IUnknown = "{00000000-0000-0000-C000-000000000046}";
inline constexpr const char* IID_IClassFactory = "{00000001-0000-0000-C000-000000000046}";

// Result codes, in the manner of HRESULT.
using HRESULT = long;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = static_cast<long>(0x80004002L);
inline constexpr HRESULT E_POINTER = static_cast<long>(0x80004003L);
inline constexpr HRESULT E_FAIL = static_cast<long>(0x80004005L);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = static_cast<long>(0x80040111L);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = static_cast<long>(0x80040110L);

enum FILE_EXIST : int {
    FileExists = 0,
    FileNotExist = 1,
    PathNotExist = 2,
    OtherError = 10,
};

class IUnknown {
public:
    virtual HRESULT QueryInterface(const char* iid, void** object) = 0;
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    virtual HRESULT CreateInstance(IUnknown* outer, const char* iid, void** object) = 0;
    virtual HRESULT LockServer(bool lock) = 0;
};

// A file error that WriteFile passes back to its caller (it traps nothing itself).
struct FileError {
    long number = 0;
    QString description;
    QString source;
};

class _clsFile : public IUnknown {
public:
    virtual FILE_EXIST FileExist(const QString& FileName) = 0;
    virtual QString ReadFile(const QString& FileName) = 0;
    // Returns false and fills `error` when the file cannot be created or written.
    virtual bool WriteFile(const QString& FileName, const QString& sir, FileError* error = nullptr) = 0;
    virtual long WriteKeyINI(const QString& FileName, const QString& Header, const QString& Key,
                             const QString& Value) = 0;
    virtual QString ReadKeyINI(const QString& FileName, const QString& Header, const QString& Key) = 0;
};

// What the grid-to-text methods read of a grid: counts include the fixed row 0 and column 0.
class IFlexGrid {
public:
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    virtual QString CellText(int row, int col) const = 0;
    virtual double ColumnWidth(int col) const = 0;

protected:
    virtual ~IFlexGrid() = default;
};

class _clsPrintAscii : public IUnknown {
public:
    virtual void PrintFile(const QString& FileName) = 0;
    virtual void PrintString(const QString& sir, const QString& DocName = QStringLiteral("Name document")) = 0;
    virtual bool TransformFlexToFile(const IFlexGrid& Grid, const QString& FileName, FileError* error = nullptr) = 0;
    virtual QString TransformFlexToString(const IFlexGrid& Grid) = 0;
};

class _clsSir : public IUnknown {
public:
    virtual QString StripTerminator(QString sir) = 0;
};

class _clsData : public IUnknown {
public:
    virtual unsigned char Zi(const QDate& D) = 0;
    virtual QString ZiSaptRo(const QDate& D) = 0;
    virtual unsigned char Luna(const QDate& D) = 0;
    virtual QString LunaRO(const QDate& D) = 0;
    virtual short An(const QDate& D) = 0;
    virtual QString Data_Nr(const QDate& D) = 0;
    virtual QString Data_NrMic(const QDate& D) = 0;
    virtual QString Data_Sir(const QDate& D) = 0;
    virtual unsigned char ExtrageZi(const QString& Zi) = 0;
};

// Where the library's own message boxes go. The host program installs its prompt service here
// (looked up by name after loading the library); without one the library shows a plain box.
using MessageSink = void (*)(const QString& text, const QString& title);

}  // namespace kelbrix

extern "C" {
kelbrix::HRESULT DllRegisterServer();
kelbrix::HRESULT DllUnregisterServer();
kelbrix::HRESULT DllGetClassObject(const char* clsid, const char* iid, void** object);
kelbrix::HRESULT DllCanUnloadNow();
void KelbrixSetMessageSink(kelbrix::MessageSink sink);
}
