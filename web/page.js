// The page's behaviour, as the window's: "Design" runs the calculation (compiled to
// WebAssembly) on the boxes' texts and the list's row, in the numbers of the browser's
// language; an error is reported in a modal alert, after which the box at fault is selected.
// The support list shows one row, and the row it shows is the row used. Each design is kept in
// the address, for a colleague to open; the site is kept for use without a network.
'use strict';

(() => {
  const byId = (id) => document.getElementById(id);
  const inputs = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5'].map(byId);
  const outputs = { Text6: byId('Text6'), Text7: byId('Text7'), Text8: byId('Text8'),
                    Text9: byId('Text9'), Text10: byId('Text10') };
  // The order in which the calculation writes the boxes.
  const writeOrder = ['Text6', 'Text7', 'Text9', 'Text8', 'Text10'];
  const list = byId('List1');
  const rows = Array.from(list.querySelectorAll('[role=option]'));
  const button = byId('Command1');
  const announcement = byId('Announcement');
  const report = byId('ErrorReport');
  const texts = JSON.parse(byId('ScriptTexts').textContent);

  // The calculation loads while the page is read (the page asked for it first thing); a press
  // before it is ready waits for it.
  const calculation = loadCalculation();

  // The browser's first language. A tag that Intl refuses (WebKit under the C locale says "C")
  // stands for the page's own language, never for an error.
  function userLanguage() {
    const tag = (navigator.languages && navigator.languages[0]) || navigator.language;
    try {
      return Intl.getCanonicalLocales(tag)[0] || document.documentElement.lang;
    } catch (refused) {
      return document.documentElement.lang;
    }
  }

  // The five number symbols of the user's language, as the browser writes numbers in it.
  function localeSymbols() {
    const language = userLanguage();
    const format = new Intl.NumberFormat(language, { useGrouping: true });
    const part = (parts, type, fallback) => (parts.find((p) => p.type === type) || { value: fallback }).value;
    const negative = format.formatToParts(-12345.5);
    const positive = new Intl.NumberFormat(language, { signDisplay: 'always' }).formatToParts(1);
    return {
      decimal: part(negative, 'decimal', '.'),
      group: part(negative, 'group', ','),
      minus: part(negative, 'minusSign', '-'),
      plus: part(positive, 'plusSign', '+'),
      zero: format.format(0),
    };
  }

  // The module's own few imports: its memory may grow, and it stops only on a fault of its own.
  const moduleImports = {
    env: { emscripten_notify_memory_growth: () => {} },
    wasi_snapshot_preview1: { proc_exit: (code) => { throw new Error('The calculation stopped: ' + code); } },
  };

  // design(["650", "200", "20", "3000", "5"], 0, {decimal, group, minus, plus, zero})
  //   -> {texts: {Text6: "1.12 cm", ...}} or {error: {kind, reason, field}}
  async function loadCalculation() {
    const response = await fetch('beam_calc.wasm');
    if (!response.ok)
      throw new Error('beam_calc.wasm: ' + response.status);
    const { instance } = await WebAssembly.instantiate(await response.arrayBuffer(), moduleImports);
    const module = instance.exports;
    module._initialize();
    const put = (slot, text) => {
      const at = module.textSlot(slot, text.length);
      const units = new Uint16Array(module.memory.buffer, at, text.length);
      for (let i = 0; i < text.length; ++i)
        units[i] = text.charCodeAt(i);
    };
    const take = (box) => String.fromCharCode(...new Uint16Array(module.memory.buffer, module.outputText(box),
                                                                  module.outputLength(box)));
    return (typed, row, symbols) => {
      [...typed, symbols.decimal, symbols.group, symbols.minus, symbols.plus, symbols.zero].forEach(
        (text, slot) => put(slot, text));
      const boxes = module.design(row);
      if (boxes < 0) {
        const field = module.errorField();
        return { error: { kind: module.errorKind(), reason: module.errorReason(), field: field || null } };
      }
      const written = {};
      writeOrder.forEach((name) => {
        const box = Number(name.slice(4)) - 6;
        if (boxes & (1 << box))
          written[name] = take(box);
      });
      return { texts: written };
    };
  }

  // --- List1: one row shown, the row shown is the row used -------------------------------
  let listIndex = -1; // as ListIndex: -1 until the user picks a row
  let shown = 0;
  // Told with the list, as the window tells it, until a row is picked: the row a reader hears
  // on entering the list is the row shown, not yet the row used.
  const listMeaning = byId('List1-meaning');
  const meaning = listMeaning.textContent;
  listMeaning.textContent = meaning + ', none selected';

  function show(row, select) {
    shown = Math.max(0, Math.min(rows.length - 1, row));
    list.querySelector('.rows').scrollTop = rows[shown].offsetTop;
    list.setAttribute('aria-activedescendant', rows[shown].id);
    if (select) {
      listIndex = shown;
      listMeaning.textContent = meaning;
      rows.forEach((r, i) => r.setAttribute('aria-selected', String(i === listIndex)));
    }
  }

  // Moving the list moves to a row and picks it; where it cannot move (Up at the first
  // row), an untouched list picks the row it shows all the same.
  function move(by) {
    show(by === 'first' ? 0 : by === 'last' ? rows.length - 1 : shown + by, true);
  }

  const movementKeys = { ArrowUp: -1, ArrowDown: 1, PageUp: -1, PageDown: 1, Home: 'first', End: 'last',
                         ArrowLeft: 0, ArrowRight: 0 };
  list.addEventListener('keydown', (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !(event.key in movementKeys))
      return;
    const by = movementKeys[event.key];
    if (by !== 0 || listIndex < 0)
      move(by);
    event.preventDefault();
  });
  // One notch of a wheel (some 100 pixels, 3 lines), one row; a touchpad's many small steps
  // add up to the same.
  const notch = { [WheelEvent.DOM_DELTA_PIXEL]: 100, [WheelEvent.DOM_DELTA_LINE]: 3, [WheelEvent.DOM_DELTA_PAGE]: 1 };
  let turned = 0;
  list.addEventListener('wheel', (event) => {
    event.preventDefault();
    const step = event.deltaY / notch[event.deltaMode];
    turned = Math.abs(step) >= 0.5 ? Math.sign(step) : turned + step;
    if (Math.abs(turned) >= 0.999) {
      move(Math.sign(turned));
      turned = 0;
    }
  }, { passive: false });
  rows.forEach((row, i) => row.addEventListener('click', () => show(i, true)));
  list.querySelector('.up').addEventListener('mousedown', (event) => { event.preventDefault(); list.focus(); move(-1); });
  list.querySelector('.down').addEventListener('mousedown', (event) => { event.preventDefault(); list.focus(); move(1); });
  // Keep the row in place when the layout changes its height.
  window.addEventListener('resize', () => show(shown, false));

  // --- Design -------------------------------------------------------------------------------
  let failing = null;

  function showError(error) {
    const [persian, english] = texts.sentences[error.reason][error.field || 0]
      .map((sentence) => sentence.replace('{decimal}', localeSymbols().decimal));
    byId('ErrorReport-heading').textContent = texts.headings[error.kind];
    const [persianLine, englishLine] = byId('ErrorReport-sentence').querySelectorAll('span');
    persianLine.textContent = persian;
    englishLine.textContent = english;
    // Where no one box is to blame, the focus comes back to the button.
    failing = error.field ? byId('Text' + error.field) : button;
    report.showModal();
    byId('ErrorReport-ok').focus();
  }

  report.addEventListener('close', () => {
    if (!failing)
      return;
    failing.focus();
    if (failing.select)
      failing.select();
    failing = null;
  });
  byId('ErrorReport-ok').addEventListener('click', () => report.close());

  // Presses made before the calculation is ready, each answered in turn as soon as it is.
  let waiting = 0;

  async function design() {
    // What the last press told goes, so that nothing is told again behind the error report
    // or when it closes.
    for (const words of announcement.querySelectorAll('span'))
      words.textContent = '';
    // What the boxes hold as the button is pressed is what is designed.
    const typed = inputs.map((box) => box.value);
    const row = listIndex;
    let calculate;
    try {
      if (++waiting === 1)
        button.setAttribute('aria-busy', 'true');
      calculate = await calculation;
    } catch {
      return;
    } finally {
      if (--waiting === 0)
        button.removeAttribute('aria-busy');
    }
    const answer = calculate(typed, row, localeSymbols());
    if (answer.error) {
      showError(answer.error);
      return;
    }
    keepInAddress(typed, row);
    for (const name of writeOrder) {
      const text = answer.texts[name];
      if (typeof text !== 'string')
        continue;
      const box = outputs[name];
      box.value = text;
      box.setSelectionRange(0, 0);
      // Cut by "…" where too wide, the whole result is in the tooltip.
      box.title = box.scrollWidth > box.clientWidth ? text : '';
    }
    announce(answer.texts);
  }

  // The results in words, in Persian and then in English, told once and politely: the region was
  // emptied as the press began, so that the same results are told again after the next press.
  function announce(written) {
    const words = typeof written.Text6 === 'string' ? texts.results : texts.practicalAlone;
    // " 2.5  cm" is written with its spaces; heard, it is one number and its unit.
    const heard = { ...written, Text10: (written.Text10 || '').replace(/\s+/g, ' ').trim() };
    const fill = (template) => template.replace(/\{(Text\d+)\}/g, (_, box) => heard[box] || '');
    // The English words read the numbers in ASCII digits and signs.
    const inEnglish = (text) => Array.from(text, (c) => texts.englishCharacters[c] ?? c).join('');
    const [persian, english] = announcement.querySelectorAll('span');
    window.setTimeout(() => {
      persian.textContent = fill(words[0]);
      english.textContent = inEnglish(fill(words[1]));
    }, 50);
  }

  button.addEventListener('click', design);

  // Where the calculation cannot be had, the page says so, and Design no longer pretends.
  calculation.catch(() => {
    byId('ModuleFailure').hidden = false;
    button.disabled = true;
  });

  // --- A number is one word -------------------------------------------------------------------
  // A double-click selects the whole number it touches, as in the window: Firefox and WebKit end
  // a word at a point or a comma, and would select "1", "." or "12" of "1.12 cm".
  function numberPattern() {
    const symbols = localeSymbols();
    const escaped = (text) => text.replace(/[\\\]^-]/g, '\\$&');
    const digit = '[0-9\u0660-\u0669\u06F0-\u06F9]';
    const joiner = '[' + escaped('.,\u066B\u066C' + symbols.decimal + symbols.group) + ']';
    const sign = '[' + escaped('+-\u2212' + symbols.minus + symbols.plus) + ']';
    return new RegExp(`${sign}?${digit}+(?:${joiner}${digit}+)*(?:[eE]${sign}?${digit}+)?`, 'gu');
  }

  function selectWholeNumbers(event) {
    const box = event.currentTarget;
    let start = box.selectionStart, end = box.selectionEnd;
    for (const number of box.value.matchAll(numberPattern())) {
      const numberEnd = number.index + number[0].length;
      const touched = start === end ? number.index <= start && start <= numberEnd
                                    : number.index < end && numberEnd > start;
      if (touched) {
        start = Math.min(start, number.index);
        end = Math.max(end, numberEnd);
      }
    }
    box.setSelectionRange(start, end);
  }

  for (const box of [...inputs, ...Object.values(outputs)])
    box.addEventListener('dblclick', selectWholeNumbers);

  // --- The address: the last design, for a colleague to open --------------------------------
  // Each box's text and the row, as "#Text1=650&...&List1=0", with the numbers' symbols and
  // digits written as in English, so that a colleague in another language reads the same
  // numbers. A link is only ever read as text into the boxes and a row number.
  function rewriteSymbols(text, from, to) {
    const pairs = new Map(from.map((symbol, i) => [symbol, to[i]]).filter(([a, b]) => a && a !== b));
    if (pairs.size === 0)
      return text;
    const escaped = [...pairs.keys()].sort((a, b) => b.length - a.length)
      .map((symbol) => symbol.replace(/[.*+?^${}()|[\]\\]/g, '\\$&'));
    return text.replace(new RegExp(escaped.join('|'), 'gu'), (symbol) => pairs.get(symbol));
  }
  const englishSymbols = ['.', ',', '-', '+', ...'0123456789'];
  function localeSymbolList() {
    const symbols = localeSymbols();
    const zero = symbols.zero.codePointAt(0);
    const digits = Array.from({ length: 10 }, (_, i) => String.fromCodePoint(zero + i));
    return [symbols.decimal, symbols.group, symbols.minus, symbols.plus, ...digits];
  }

  function keepInAddress(typed, row) {
    const held = new URLSearchParams();
    const symbols = localeSymbolList();
    inputs.forEach((box, i) => held.set(box.id, rewriteSymbols(typed[i], symbols, englishSymbols)));
    if (row >= 0)
      held.set(list.id, String(row));
    history.replaceState(history.state, '', '#' + held);
    byId('Address').textContent = location.href;
  }

  // Fills the boxes and the list from the address; true if it held any of them.
  function restoreFromAddress() {
    const held = new URLSearchParams(location.hash.slice(1));
    // As the language's own numbers, but digits stay in English, which every language reads.
    const symbols = localeSymbolList().slice(0, 4);
    let restored = false;
    for (const box of inputs) {
      const text = held.get(box.id);
      if (text === null)
        continue;
      box.value = rewriteSymbols(text.slice(0, box.maxLength), englishSymbols.slice(0, 4), symbols);
      restored = true;
    }
    const row = held.get(list.id);
    if (row !== null && /^[0-9]$/.test(row) && Number(row) < rows.length) {
      show(Number(row), true);
      restored = true;
    }
    return restored;
  }

  window.addEventListener('hashchange', () => {
    if (restoreFromAddress())
      design();
  });

  // --- Load -----------------------------------------------------------------------------------
  // Presses made while the page was still arriving, which its head counted.
  removeEventListener('click', window.countEarlyPress, true);
  const pressedEarly = window.earlyPresses > 0;
  const opened = restoreFromAddress();
  byId('Address').textContent = location.href;
  // As if tabbed into: what the user types first replaces the default.
  inputs[0].focus();
  inputs[0].select();
  // A link opens on its design's results; a press as the page arrived is answered.
  if (opened || pressedEarly)
    design();
  // In Persian the report reads right to left and its button is named in Persian, as the
  // toolkit's translation has it on the desktop.
  if (userLanguage().startsWith('fa')) {
    report.dir = 'rtl';
    byId('ErrorReport-ok').textContent = texts.ok;
  }

  // Kept for use without a network where the browser can keep it, once the page has all it
  // needs, so that keeping it takes nothing from the first visit.
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => {
      calculation.then(() => navigator.serviceWorker.register('service-worker.js')).catch(() => {});
    });
  }
})();
