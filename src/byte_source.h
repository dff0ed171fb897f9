// Where numbers are read from: bytes taken one at a time, with one byte of
// look-ahead, so that the first byte that does not belong to a number is left
// for whatever reads next.
//
// Two sources: a C stream (standard input) and a text in memory. Neither
// allocates, and neither ever holds more than the one byte looked at.
#ifndef BYTE_SOURCE_H
#define BYTE_SOURCE_H

#include <cstddef>
#include <cstdio>
#include <string_view>

class byte_source {
public:
    static constexpr int end = -1;

    // The next byte (0 to 255) without taking it, or `end` when there is none.
    virtual int peek() = 0;
    // Takes the byte that peek() returned; nothing after `end`.
    virtual void take() = 0;

protected:
    byte_source() = default;
    ~byte_source() = default;
    byte_source(const byte_source&) = default;
    byte_source& operator=(const byte_source&) = default;
};

// A C stream read with getc. The byte looked at but not taken goes back into
// the stream (ungetc) when the source is destroyed, so the stream itself
// holds it for any later reader. A read error counts as the end.
class file_source final : public byte_source {
public:
    explicit file_source(std::FILE* file) : file_(file) {}
    ~file_source();
    file_source(const file_source&) = delete;
    file_source& operator=(const file_source&) = delete;

    int peek() override;
    void take() override;

private:
    static constexpr int none = -2;  // nothing looked at yet
    std::FILE* file_;
    int ahead_ = none;
};

// A text in memory, for example a field of a form.
class text_source final : public byte_source {
public:
    explicit text_source(std::string_view text) : text_(text) {}

    int peek() override;
    void take() override;

    // What has not been taken yet.
    std::string_view rest() const { return {text_.data() + position_, text_.size() - position_}; }

private:
    std::string_view text_;
    std::size_t position_ = 0;
};

#endif
