// What the page's script passes in: its fields as a form's data,
// application/x-www-form-urlencoded (what URLSearchParams writes, as in the
// page's links): name=value pairs joined by '&', each character outside
// [A-Za-z0-9*-._] percent-encoded in UTF-8 and a space written '+'.
//
//   "power=100&core_area=2%2C5&core_shape=ring&lang=en"
//     -> power "100", core_area "2,5", a ring, English
// Names are the page's (page_field_name, "core_shape", "standard_core",
// "secondary_arrangement" and "secondary_arrangement_2" to "_5",
// "rectifier", "wire_grade", "insulation",
// "winding_order", "turns_rule", "converter", "output_filter", "driver",
// "regulator_2" to "_5", "dc_output_aim",
// "core_advice": "open", "view": "fields" (the fields' checks alone),
// "core_advice_family": a
// family's name or "all", "lang": "pl" or "en"); unknown names
// and unknown values of a choice are ignored, and for a repeated name the
// last one counts.
// A malformed escape ("%4", "%zz") stays as it is.
//
// Decodes in place: the texts of the result point into `form`, which must
// outlive it. Never allocates.
#ifndef PAGE_FORM_H
#define PAGE_FORM_H

#include <cstddef>

#include "page_view.h"

page_input read_page_form(char* form, std::size_t length);

#endif
