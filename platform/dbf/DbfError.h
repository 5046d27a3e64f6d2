// A dBASE file that cannot be opened, read or written, or a value its field does not take.
#pragma once

#include <QString>
#include <stdexcept>

namespace dbf {

class DbfError : public std::runtime_error {
public:
    explicit DbfError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

}  // namespace dbf
