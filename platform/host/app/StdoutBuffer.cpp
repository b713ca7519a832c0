#include "host/app/StdoutBuffer.h"

#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace qelt::app {

StdoutBuffer::StdoutBuffer() { setp(m_buffer, m_buffer + sizeof m_buffer); }

StdoutBuffer::~StdoutBuffer() { Drain(); }

bool StdoutBuffer::Drain() {
    for (const char* at = pbase(); at < pptr() && !m_error;) {
        const ssize_t n = write(STDOUT_FILENO, at, static_cast<size_t>(pptr() - at));
        if (n > 0) at += n;
        else if (n < 0 && errno != EINTR) m_error = errno;
    }
    setp(m_buffer, m_buffer + sizeof m_buffer);
    return !m_error;
}

StdoutBuffer::int_type StdoutBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
}

int StdoutBuffer::sync() { return Drain() ? 0 : -1; }

ScopedStdout::ScopedStdout(StdoutBuffer& buffer) : m_previous(std::cout.rdbuf(&buffer)) {}

ScopedStdout::~ScopedStdout() {
    std::cout.flush();
    std::cout.rdbuf(m_previous);
}

}  // namespace qelt::app
