import { execFileSync } from "node:child_process";

export interface Cue {
  text: string;
  start: number;
  end: number;
}

export interface Recording {
  mp3: Buffer;
  cues: Cue[];
  seconds: number;
}

// espeak-ng writes one channel of 16-bit samples behind a plain WAV header.
const sampleRate = 22_050;
const bytesPerSecond = sampleRate * 2;
const headerBytes = 44;
const pause = Buffer.alloc(bytesPerSecond * 0.6);

/** Speaks the sentences one by one, which tells exactly when each begins and ends. */
export function record(sentences: string[]): Recording {
  let samples = Buffer.alloc(0);
  const cues = sentences.map((text) => {
    const start = samples.length / bytesPerSecond;
    const wav = execFileSync("espeak-ng", ["-v", "en-us", "-s", "150", "--stdout", text]);
    samples = Buffer.concat([samples, wav.subarray(headerBytes), pause]);
    return { text, start, end: samples.length / bytesPerSecond };
  });
  const encoding = `-v error -f s16le -ar ${sampleRate} -ac 1 -i - -b:a 48k -f mp3 -`;
  const mp3 = execFileSync("ffmpeg", encoding.split(" "), { input: samples });
  return { mp3, cues, seconds: Math.round(samples.length / bytesPerSecond) };
}

export function webVtt(cues: Cue[]): string {
  const stamp = (seconds: number) => new Date(seconds * 1000).toISOString().slice(11, 23);
  return ["WEBVTT", ...cues.map(({ text, start, end }) => `${stamp(start)} --> ${stamp(end)}\n${text}`)].join("\n\n");
}
