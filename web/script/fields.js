// The fields and their messages. Every input of the form is a field, named
// by its id: the three answers, and inside the aids (details.aid) the
// core's dimensions and the DC output. The module says what is wrong with
// each and whether it is used (a dimension only for the chosen shape); a
// message shows only once the field has been typed into (or filled from a
// link), as the GOV.UK pattern has it.
// The numbers typed: the answers and the aids' dimensions and voltage.
const fieldIds = [...document.querySelectorAll("#answers input[inputmode=decimal]")].map((input) => input.id);
const choiceIds = [...document.querySelectorAll("#answers select")].map((select) => select.id);
const aids = [...document.querySelectorAll("details.aid")];
// The aid a field or choice is in, or null for the answers. The standard
// core's name and list, beside the core's field, go with the core's aid:
// they are its shape "standard", in links too.
const standardCoreIds = ["standard_core_name", "standard_core"];
const aidOf = (id) => (standardCoreIds.includes(id) ? byId("core_help") : byId(id).closest("details.aid"));
const touched = new Set();
// The three answers the calculator asks for.
const answerIds = ["power", "core_area", "secondary_voltage"];

// Once two answers are typed, the third, still empty, is marked at its own
// field: it is what the results wait on.
function markMissingAnswer() {
  const empty = answerIds.filter((id) => byId(id).value.trim() === "");
  if (empty.length === 1) {
    touched.add(empty[0]);
  }
}
const coreShape = () => byId("core_shape").value;

// Everything typed and chosen, for the module.
function typedFields() {
  return [...fieldIds.map((id) => [id, byId(id).value]),
          ...choiceIds.map((id) => [id, id === "standard_core" ? coreName() : byId(id).value]),
          ["lang", language]];
}

// `figures`: what the message names (the field's "most" and "frequency").
function showFieldProblem(id, problem, figures = {}) {
  const field = byId(id + "_field");
  const input = byId(id);
  const message = byId(id + "_error");
  if (problem === "none") {
    field.classList.remove("invalid");
    input.removeAttribute("aria-invalid");
    message.hidden = true;
    message.textContent = "";
    describe(id);
    return;
  }
  field.classList.add("invalid");
  input.setAttribute("aria-invalid", "true");
  // "Error:" for screen readers, as the message is read with the field.
  const prefix = document.createElement("span");
  prefix.className = "visually-hidden";
  prefix.textContent = words().error_prefix;
  // A further winding's fields have the first's messages.
  const messages = words().errors[id] || words().errors[id.replace(/_\d$/, "")] || words().errors.dimension;
  const named = Object.fromEntries(Object.entries(figures).map(([key, figure]) => [key, figure.text]));
  message.replaceChildren(prefix, document.createTextNode(fillIn(messages[problem], named)));
  message.hidden = false;
  describe(id);
}

// Each field as the view has it: shown when used, its message when typed
// into. Returns the set of places with a message shown: "answers", or the
// id of an aid.
// A field as last shown is left as it is: a keystroke changes one or two.
function showFields(view) {
  const shown = new Set();
  Object.entries(view.fields).forEach(([id, { problem, used, ...figures }]) => {
    const message = used && touched.has(id) ? problem : "none";
    const named = figures.most ? figures.most.value + " " + figures.frequency.value : "";
    if (changedSinceShown(`field ${id}`, used, message, language, named)) {
      byId(id + "_field").hidden = !used;
      showFieldProblem(id, message, figures);
    }
    if (message !== "none") {
      shown.add(aidOf(id) ? aidOf(id).id : "answers");
    }
  });
  return shown;
}
