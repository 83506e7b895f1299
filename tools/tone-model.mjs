// Writes a hand-wired Whisper model for the tests: `node tools/tone-model.mjs FILE`. Real whisper.cpp runs it, but it
// knows no speech. It takes the language for "de", and for every 30 seconds of audio it says
//   0–5 s   "The tone is low." (300–600 Hz), "… high." (800–1200 Hz) or "… absent."
//   5–10 s  "Grüße from toy!", whose "ü" is split between two tokens.
// So it shows a missing resample or a wrong offset, and nothing about accuracy.

import { writeFileSync } from "node:fs";

const width = 32;
const vocabulary = 51865;
const audioPositions = 1500;
const textPositions = 448;
const melBands = 80;
const frequencyBins = 201;
const hertzPerBin = 40;

const words = [
  " ",
  " The",
  " tone",
  " is",
  " low",
  " high",
  " absent",
  ".",
  " Gr\xc3",
  "\xbc\xc3\x9fe",
  " from",
  " toy",
  "!",
];
const word = (text) => words.indexOf(text);
const [end, start, german, transcribe] = [50257, 50258, 50261, 50359];
const time = (seconds) => 50364 + Math.round(seconds * 50);
const [low, high, absent] = [" low", " high", " absent"].map(word);

// The decoder is a table of which token follows which, as [token, next, weight].
const chain = (...tokens) => tokens.slice(1).map((next, index) => [tokens[index], next, 1]);
const steps = [
  ...chain(start, german),
  ...chain(transcribe, time(0), ...[" The", " tone", " is"].map(word)),
  ...chain(word(" is"), low, word(".")),
  ...chain(word(" is"), high, word(".")),
  [word(" is"), absent, 1.002], // wins unless the encoder hears a tone
  ...chain(absent, word("."), time(5), time(5.02), ...words.slice(-5).map(word), time(10), end),
];
// Each token that occurs has an axis of its own.
const tokens = [...new Set(steps.flatMap((step) => step.slice(0, 2)))].sort((a, b) => a - b);
const axis = (token) => tokens.indexOf(token);

const parts = [];
const range = (count) => Array.from({ length: count }, (_, index) => index);
const writeIntegers = (...values) => parts.push(Buffer.from(Int32Array.from(values).buffer));

/** Only for values of moderate size, and not for zero. */
function halfFloat(value) {
  const exponent = Math.floor(Math.log2(Math.abs(value)));
  const fraction = Math.round((Math.abs(value) / 2 ** exponent - 1) * 1024);
  return (value < 0 ? 0x8000 : 0) + ((exponent + 15) << 10) + fraction;
}

/** Zero but for the cells, each an index for every dimension and then a value. */
function tensor(name, shape, cells = [], precision = "single") {
  const isHalf = precision === "half";
  const values = new (isHalf ? Uint16Array : Float32Array)(shape.reduce((count, size) => count * size));
  for (const cell of cells) {
    const index = shape.reduce((outer, size, dimension) => outer * size + cell[dimension], 0);
    values[index] = isHalf ? halfFloat(cell.at(-1)) : cell.at(-1);
  }
  writeIntegers(shape.length, name.length, Number(isHalf), ...shape.toReversed());
  parts.push(Buffer.from(name), Buffer.from(values.buffer));
}

function norm(name, gain = 1) {
  tensor(
    `${name}.weight`,
    [width],
    range(width).map((index) => [index, gain]),
  );
  tensor(`${name}.bias`, [width]);
}

function linear(name, rows, columns, weights = [], biases = []) {
  tensor(`${name}.weight`, [rows, columns], weights, "half");
  tensor(`${name}.bias`, [rows], biases);
}

function convolution(name, inputs, weights) {
  tensor(`${name}.weight`, [width, inputs, 3], weights, "half");
  tensor(`${name}.bias`, [width, 1]);
}

/** With queries and keys of zero, attention is a plain average. */
function attention(name, values = [], outputs = []) {
  norm(`${name}_ln`);
  linear(`${name}.query`, width, width);
  tensor(`${name}.key.weight`, [width, width], [], "half");
  linear(`${name}.value`, width, width, values);
  linear(`${name}.out`, width, width, outputs);
}

function writeHead() {
  const [heads, layers, usesHalfFloats] = [1, 1, 1];
  parts.push(Buffer.from("lmgg"));
  writeIntegers(vocabulary, audioPositions, width, heads, layers, textPositions, width, heads, layers);
  writeIntegers(melBands, usesHalfFloats);

  // Of the mel bands only two hear anything: the first low tones, the second high ones.
  const filters = new Float32Array(melBands * frequencyBins);
  filters.fill(1, Math.ceil(300 / hertzPerBin), 600 / hertzPerBin + 1);
  filters.fill(1, frequencyBins + 800 / hertzPerBin, frequencyBins + 1200 / hertzPerBin + 1);
  writeIntegers(melBands, frequencyBins);
  parts.push(Buffer.from(filters.buffer));

  writeIntegers(words.length);
  for (const text of words) {
    writeIntegers(text.length);
    parts.push(Buffer.from(text, "latin1"));
  }
}

/** Axis 0 tells by how much the low band is the louder one, axis 1 the same of the high band. */
function writeEncoder() {
  const bands = [0, 1];
  // Two constant axes keep the norms from blowing a faint difference up.
  const ballast = range(audioPositions).flatMap((position) => [
    [position, 2, 8],
    [position, 3, -8],
  ]);
  tensor("encoder.positional_embedding", [audioPositions, width], ballast);
  convolution(
    "encoder.conv1",
    melBands,
    bands.flatMap((band) => [
      [band, band, 1, 4],
      [band, 1 - band, 1, -4],
    ]),
  );
  convolution(
    "encoder.conv2",
    width,
    bands.map((band) => [band, band, 1, 1]),
  );
  norm("encoder.ln_post");
  attention("encoder.blocks.0.attn");
  norm("encoder.blocks.0.mlp_ln");
  linear("encoder.blocks.0.mlp.0", 4 * width, width);
  linear("encoder.blocks.0.mlp.2", width, 4 * width);
}

function writeDecoder() {
  const axes = range(tokens.length);
  tensor("decoder.positional_embedding", [textPositions, width]);
  tensor(
    "decoder.token_embedding.weight",
    [vocabulary, width],
    tokens.map((token) => [token, axis(token), 1]),
    "half",
  );
  norm("decoder.ln", 1000);
  attention("decoder.blocks.0.attn");
  attention(
    "decoder.blocks.0.cross_attn",
    [
      [0, 0, 1],
      [1, 1, 1],
    ],
    [
      [axis(low), 0, 0.15],
      [axis(high), 1, 0.15],
    ],
  );
  norm("decoder.blocks.0.mlp_ln");
  // The first layer lets only the current token's axis through, and the second looks up what follows it.
  linear(
    "decoder.blocks.0.mlp.0",
    4 * width,
    width,
    axes.map((index) => [index, index, 4]),
    axes.map((index) => [index, -14]),
  );
  linear(
    "decoder.blocks.0.mlp.2",
    width,
    4 * width,
    steps.map(([token, next, weight]) => [axis(next), axis(token), weight]),
  );
}

writeHead();
writeEncoder();
writeDecoder();
writeFileSync(process.argv[2], Buffer.concat(parts));
