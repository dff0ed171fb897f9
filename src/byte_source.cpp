#include "byte_source.h"

file_source::~file_source() {
    if (ahead_ >= 0) {
        (void)std::ungetc(ahead_, file_);
    }
}

int file_source::peek() {
    if (ahead_ == none) {
        const int c = std::getc(file_);
        ahead_ = c == EOF ? end : c;
    }
    return ahead_;
}

void file_source::take() {
    if (ahead_ != end) {
        ahead_ = none;
    }
}

int text_source::peek() {
    return position_ < text_.size() ? static_cast<unsigned char>(text_[position_]) : end;
}

void text_source::take() {
    if (position_ < text_.size()) {
        ++position_;
    }
}
