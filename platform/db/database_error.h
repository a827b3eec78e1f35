#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

namespace orvo::db {

// What a driver's error says, the engine's own words first.
QString DriverMessage(const QSqlError& error);

// The text with every password it holds masked: a libpq key=value "password=...", the
// password of a connection URI ("postgresql://user:secret@host"), a PGPASSWORD setting. What
// names a connection passes through this before it is shown or logged.
QString HidePasswords(const QString& text);

// A failed database call: the driver's message and the statement as it was sent, passwords
// masked in both.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const QString& driverMessage, const QString& statement);

    const QString& driverMessage() const { return driverMessage_; }
    const QString& statement() const { return statement_; }
    // Message and statement together, as shown to the user and written to the log.
    QString describe() const;

private:
    QString driverMessage_;
    QString statement_;
};

// A write that had to change one row changed none: the row was deleted by another station, or
// never existed. Screens catch it to tell the user and offer to save the record as new.
class RowNotFoundError : public DatabaseError {
public:
    explicit RowNotFoundError(const QString& statement);
};

}  // namespace orvo::db
