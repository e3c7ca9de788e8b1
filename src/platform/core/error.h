#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <source_location>

namespace zur {

/// The one exception of the component. It is caught where a step is guarded, and never crosses a call from the host
/// or Qt's event loop.
class Error : public std::exception {
public:
    Error(int number, QString message, std::source_location where = std::source_location::current());

    const char* what() const noexcept override { return utf8_.constData(); }

    /// The function that raised the error, without its namespace and parameters.
    QString procedure() const;
    int line() const { return static_cast<int>(where_.line()); }

    int number;
    QString message;

private:
    QByteArray utf8_;
    std::source_location where_;
};

/// The numbers of the errors that the platform raises. They are the host's own, and end up in its logs.
namespace errors {
constexpr int file_not_found = 1;
constexpr int invalid_argument = 11;
constexpr int numeric_overflow = 39;
constexpr int cannot_read_file = 1104;
constexpr int cannot_write_file = 1105;
constexpr int division_by_zero = 1307;
/// Any exception that is not an `Error`.
constexpr int unexpected = 2059;
} // namespace errors

/// Runs `step` and hands back what it raised, if anything.
template <typename Step>
std::optional<Error> guarded(Step&& step)
{
    try {
        step();
        return std::nullopt;
    } catch (const Error& error) {
        return error;
    } catch (const std::exception& other) {
        return Error{errors::unexpected, QString::fromUtf8(other.what())};
    }
}

} // namespace zur
