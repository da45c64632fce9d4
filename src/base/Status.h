#pragma once

#include <QString>

#include <optional>

namespace kanvix {

/// Success, or a failure with the text to show to the user. True means success.
class [[nodiscard]] Status
{
public:
    Status() = default;

    static Status Failure(const QString& message)
    {
        Status status;
        status.m_error = message;
        return status;
    }

    explicit operator bool() const { return !m_error; }
    QString Error() const { return m_error.value_or(QString()); }

private:
    std::optional<QString> m_error;
};

/// A value, or the failure that kept it from being made.
template <class T>
class [[nodiscard]] Result : public Status
{
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(const Status& failure) : Status(failure) { Q_ASSERT(!failure); }

    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

private:
    T m_value{};
};

inline Status CannotFind(const QString& file)
{
    return Status::Failure(QString("Cannot find file %1").arg(file));
}

/// Of a path that names a folder, a pipe, a device or a link to one.
inline Status NotAFile(const QString& path)
{
    return Status::Failure(QString("%1 is not a file").arg(path));
}

inline Status CannotRead(const QString& file, const QString& reason)
{
    return Status::Failure(QString("Cannot read file %1:\n%2").arg(file, reason));
}

inline Status CannotWrite(const QString& file, const QString& reason)
{
    return Status::Failure(QString("Cannot write file %1:\n%2").arg(file, reason));
}

} // namespace kanvix
