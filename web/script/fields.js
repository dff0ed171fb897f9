// The fields and their messages. Every input of the form is a field, named
// by its id: the three answers, and the core's dimensions inside the
// measuring aid. The module says what is wrong with each and whether the
// chosen shape uses it; a message shows only once the field has been typed
// into (or filled from a link), as the GOV.UK pattern has it.
const byId = (id) => document.getElementById(id);
// The two languages' texts, put into the page as data when it is built.
const texts = JSON.parse(byId("texts").textContent);
let language = "pl";
const words = () => texts[language];
// A text with its {placeholders} filled in.
const fillIn = (template, values) => template.replace(/\{(\w+)\}/g, (_, key) => values[key]);

const fieldIds = [...document.querySelectorAll("#answers input")].map((input) => input.id);
const coreHelp = byId("core_help");
const isDimension = (id) => coreHelp.contains(byId(id));
const touched = new Set();
const coreShape = () => byId("core_shape").value;

// Everything typed, for the module.
function typedFields() {
  return [...fieldIds.map((id) => [id, byId(id).value]), ["core_shape", coreShape()], ["lang", language]];
}

function showFieldProblem(id, problem) {
  const field = byId(id + "_field");
  const input = byId(id);
  const message = byId(id + "_error");
  if (problem === "none") {
    field.classList.remove("invalid");
    input.removeAttribute("aria-invalid");
    input.removeAttribute("aria-describedby");
    message.hidden = true;
    message.textContent = "";
    return;
  }
  field.classList.add("invalid");
  input.setAttribute("aria-invalid", "true");
  input.setAttribute("aria-describedby", id + "_error");
  // "Error:" for screen readers, as the message is read with the field.
  const prefix = document.createElement("span");
  prefix.className = "visually-hidden";
  prefix.textContent = words().error_prefix;
  const messages = words().errors[id] || words().errors.dimension;
  message.replaceChildren(prefix, document.createTextNode(messages[problem]));
  message.hidden = false;
}

// Each field as the view has it: shown when used, its message when typed
// into. Returns whether a message is shown among the answers and among the
// dimensions.
function showFields(view) {
  const shown = { answers: false, dimensions: false };
  Object.entries(view.fields).forEach(([id, { problem, used }]) => {
    byId(id + "_field").hidden = !used;
    const message = used && touched.has(id) ? problem : "none";
    showFieldProblem(id, message);
    if (message !== "none") {
      shown[isDimension(id) ? "dimensions" : "answers"] = true;
    }
  });
  return shown;
}
