// A form written to a PDF by render_form, read back word by word with pdftotext -bbox.
#pragma once

#include <QString>
#include <vector>

namespace pftest {

struct Word {
    QString text;
    double x;  // millimetres
    double y;
    int page;  // 1-based
};

// The words of the file, with their top-left corners in millimetres; empty with `error` set when
// pdftotext failed.
std::vector<Word> readWords(const QString& pdf, QString* error);

// Runs render_form on the database in `folder` into `pdf`; false (with a test failure) when it
// failed. With TARVOLIN_KEEP_OUTPUT set, a copy named `keepAs` goes to that folder to be looked at.
bool renderForm(const QString& folder, int cerereId, int tip, const QString& pdf, const QString& keepAs);

}  // namespace pftest
