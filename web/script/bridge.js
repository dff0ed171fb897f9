// The calculator's module as the page sees it: everything typed goes in as
// a form's data (what URLSearchParams writes), one call computes, and the
// view of all the page shows comes back as JSON, every value under the name
// of the element it goes into (the module's bridge, web/page_module.cpp).
// The module's test under node uses this same bridge.
// The longest answer the module reads (its longest_answer); of a longer
// one the page keeps one character more, enough to say it is too long. A
// link is read with this before the module has loaded, so the bridge
// refuses a module that reads another length.
const longestAnswer = 4096;
const keptAnswer = (text) => text.slice(0, longestAnswer + 1);

function moduleBridge(exports) {
  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // Addresses and sizes that stay as they are for the module's life.
  const longest = exports.longest_answer();
  if (longest !== longestAnswer) {
    throw new Error(`the module reads answers of up to ${longest} characters, the page ${longestAnswer}`);
  }
  const input = exports.input_buffer();
  const capacity = exports.input_capacity();
  const output = exports.view_json();
  const bytes = (address, length) => new Uint8Array(exports.memory.buffer, address, length);

  // Of an answer, what needs to cross: enough to tell that it is too long.
  const kept = keptAnswer;

  return {
    kept,

    // The view for the fields, [name, text] pairs; null if it could not be
    // made. Of each text only what is kept crosses, so that a pasted page
    // of digits costs no more than a few kilobytes.
    view(fields) {
      const form = new URLSearchParams(fields.map(([name, text]) => [name, kept(text)])).toString();
      const { read, written } = encoder.encodeInto(form, bytes(input, capacity));
      const length = read < form.length ? 0 : exports.compute_view(written);
      return length > 0 ? JSON.parse(decoder.decode(bytes(output, length))) : null;
    },

    // The standard cores' table, standard_cores.txt's bytes, into the
    // module; the number of cores read (0: not a table).
    loadCores(table) {
      const address = exports.core_table_buffer(table.length);
      if (!address) {
        return 0;
      }
      bytes(address, table.length).set(table);
      return exports.core_table_load(table.length);
    },

    // The standard cores by family: [{family, cores: [name, ...]}, ...].
    coreList() {
      const address = exports.standard_core_list();
      const memory = new Uint8Array(exports.memory.buffer);
      return JSON.parse(decoder.decode(memory.subarray(address, memory.indexOf(0, address))));
    },

    // The console's results for three answers as float bit patterns, as the
    // console's formula_dump writes them: "bits bits bits bits | texts".
    consoleResults(power, coreArea, secondaryVoltage) {
      const address = exports.console_results(power, coreArea, secondaryVoltage);
      const memory = new Uint8Array(exports.memory.buffer);
      return decoder.decode(memory.subarray(address, memory.indexOf(0, address)));
    },
  };
}
