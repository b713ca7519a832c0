// Standard output of the host program, written with write(2): the first write that fails keeps its
// reason (a pipe whose reader is gone, a full disk), which the program tells in one line. Later
// writes are dropped.
#pragma once

#include <streambuf>

namespace qelt::app {

class StdoutBuffer : public std::streambuf {
public:
    StdoutBuffer();
    ~StdoutBuffer() override;
    StdoutBuffer(const StdoutBuffer&) = delete;
    StdoutBuffer& operator=(const StdoutBuffer&) = delete;

    // The errno of the first write that failed; 0 while none has.
    int Error() const { return m_error; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    // Writes what the buffer holds; false once a write has failed.
    bool Drain();

    char m_buffer[8192];
    int m_error = 0;
};

// Has std::cout write through the buffer for the scope's life.
class ScopedStdout {
public:
    explicit ScopedStdout(StdoutBuffer& buffer);
    ~ScopedStdout();
    ScopedStdout(const ScopedStdout&) = delete;
    ScopedStdout& operator=(const ScopedStdout&) = delete;

private:
    std::streambuf* m_previous;
};

}  // namespace qelt::app
