#include "shown_numbers.h"

#include <cmath>
#include <limits>

#include "heating.h"

bool shown_as_float(double value) {
    return value >= std::numeric_limits<float>::min() && value <= std::numeric_limits<float>::max();
}

readable_text page_notation::readable(const char* console_text) const {
    return readable_number(console_text, decimal_mark_);
}

readable_text page_notation::signed_text(const char* console_text) const {
    return signed_readable(console_text, decimal_mark_);
}

readable_text page_notation::typeable(const char* console_text) const {
    return typeable_number(console_text, decimal_mark_);
}

shown_number page_notation::show(const number_text& console_text) const {
    return {console_text, readable(console_text.c_str())};
}

shown_number page_notation::show(float value) const {
    return show(format_number(value, console_exponent_digits));
}

shown_number page_notation::figure(float value) const {
    shown_number shown = show(value);
    if (value > 0.0F && value < 1000.0F) {
        shown.text = readable(tenths_text(static_cast<int>(std::lround(value * 10.0))).c_str());
    } else if (value >= 1000.0F && value < 1e9F) {
        shown.text =
            readable(whole_number_text(static_cast<std::uint32_t>(std::lround(value))).c_str());
    }
    return shown;
}

shown_number page_notation::significant(double value) const {
    return {format_number(static_cast<float>(value), console_exponent_digits),
            readable(three_digits_text(value).c_str())};
}

shown_number page_notation::tenths(double value) const {
    shown_number shown = show(static_cast<float>(value));
    if (std::fabs(value) < 1e5) {
        shown.text = readable(tenths_text(static_cast<int>(std::lround(value * 10.0))).c_str());
    }
    return shown;
}

shown_number page_notation::rise(double rise_k) const {
    shown_number shown = significant(rise_k);
    std::uint32_t kelvins = 0;
    if (whole_kelvins(rise_k, kelvins)) {
        shown.text = readable(whole_number_text(kelvins).c_str());
    }
    return shown;
}

result_view page_notation::result(float value) const {
    return {show(value), std::isinf(value) || value == 0.0F};
}

wire_view page_notation::wire(const standard_wire& wire) const {
    wire_view view;
    view.metric_count = wire.metric.count;
    if (wire.metric.count != 0) {
        view.metric = metric_size_text(wire.metric.size);
        view.metric_text = readable(view.metric.c_str());
    }
    view.awg_count = wire.awg.count;
    if (wire.awg.count != 0) {
        view.awg = awg_text(wire.awg.size);
        view.awg_thinnest = wire.awg.below_table;
    }
    return view;
}

strands_view page_notation::strands(const wire_strands& strands) const {
    strands_view view;
    if (strands.metric_count == 0) {
        return view;
    }
    view.count = strands.metric_count;
    view.size = metric_size_text(strand_micrometres);
    view.size_shown = readable(view.size.c_str());
    view.awg_count = strands.awg_count;
    view.awg = awg_text(strand_gauge);
    return view;
}

size_view page_notation::size_mm(double mm) const {
    size_view shown;
    shown.value = metric_size_text(static_cast<int>(std::lround(mm * 1000.0)));
    shown.text = readable(shown.value.c_str());
    return shown;
}
