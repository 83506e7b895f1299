import logoAddress from "../../../assets/logo.svg";
import { ignore } from "../bridge/errors";
import { translate } from "../i18n/translate";
import { type PosterFont, stacks } from "./fonts";
import { drawFooter } from "./footer";
import { layouts, middle, type Sheet, sans, width } from "./layouts";
import { breakLines, fitName } from "./lineBreaking";
import { type Lettering, Pen } from "./pen";
import type { PosterData } from "./posterData";
import type { Theme } from "./themes";

const leastHeight = 1350;
const footerHeight = 380;
const gapBetweenLanguages = 40;
const titleLineHeight = 46;

interface Paragraph extends Lettering {
  lines: string[];
  lineHeight: number;
  /** How far above a line's bottom its baseline is, as a share of the line's height. */
  lift: number;
}

function quoteSize({ length }: string, layout: Theme["layout"]) {
  if (length > 160) return 40;
  if (length > 100) return 46;
  if (length > 50) return 54;
  return layout === "magazine" ? 68 : 62;
}

/** The poster as the data address of a PNG image. The font must have been loaded. */
export async function drawPoster(data: PosterData, theme: Theme, font: PosterFont): Promise<string> {
  const pen = new Pen();
  const layout = layouts[theme.layout];
  const room = width - 2 * layout.margin;
  const textFont = (size: number, weight = font.weight) =>
    `${weight} ${size}px ${font.family}, ${font.sans ? stacks.sans : stacks.serif}`;

  const paragraphs = quoteParagraphs(data, theme, textFont).map(
    ({ text, limit, ...style }): Paragraph => ({
      ...style,
      lines: breakLines(text, pen.measureIn(style.font), room, limit),
    }),
  );
  const title = breakLines(data.title, pen.measureIn(textFont(30)), room, 2);
  const quoteHeight = paragraphs.reduce(
    (sum, { lines, lineHeight }) => sum + lines.length * lineHeight,
    (paragraphs.length - 1) * gapBetweenLanguages,
  );
  const sourceHeight = 142 + title.length * titleLineHeight + (data.meta ? 44 : 0);
  const needed =
    layout.headerHeight + layout.spaceAboveQuote + quoteHeight + sourceHeight + footerHeight + layout.margin;
  const height = Math.max(leastHeight, needed);
  const quoteTop = layout.headerHeight + (height - needed) / 2 + layout.spaceAboveQuote;

  Object.assign(pen.canvas, { width, height });
  const logo = await loadLogo().catch(ignore);
  const sheet = { pen, data, theme, layout, height, quoteTop, textFont, logo };
  drawBackground(sheet);
  layout.decorate(sheet);
  drawQuote(sheet, paragraphs);
  drawSource(sheet, title, quoteTop + quoteHeight + 96);
  await drawFooter(sheet);
  return pen.canvas.toDataURL("image/png");
}

function quoteParagraphs({ zh, en }: PosterData, theme: Theme, textFont: Sheet["textFont"]) {
  const size = quoteSize(zh || en, theme.layout);
  const englishSize = zh ? 28 : size - 6;
  const chinese = {
    text: zh,
    limit: 14,
    font: textFont(size),
    colour: theme.ink,
    lineHeight: Math.round(1.68 * size),
    lift: 0.28,
  };
  const english = {
    text: en === zh ? "" : en,
    limit: zh ? 6 : 14,
    font: `italic ${englishSize}px ${stacks.latinSerif}`,
    colour: zh ? theme.muted : theme.ink,
    lineHeight: Math.round(1.55 * englishSize),
    lift: 0.25,
  };
  return [chinese, english].filter(({ text }) => text);
}

async function loadLogo() {
  const logo = new Image();
  logo.src = logoAddress;
  await logo.decode();
  return logo;
}

function drawBackground({ pen, theme, height }: Sheet) {
  const gradient = pen.context.createLinearGradient(0, 0, 0.4 * width, height);
  gradient.addColorStop(0, theme.background);
  gradient.addColorStop(1, theme.fadesTo ?? theme.background);
  pen.fill(gradient, 0, 0, width, height);
}

function writeLine({ pen, layout }: Sheet, text: string, y: number, lettering: Lettering) {
  if (layout.centred) pen.write(text, middle, y, { ...lettering, align: "center" });
  else pen.write(text, layout.margin, y, lettering);
}

function drawQuote(sheet: Sheet, paragraphs: Paragraph[]) {
  let bottom = sheet.quoteTop;
  for (const { lines, lineHeight, lift, ...lettering } of paragraphs) {
    for (const line of lines) {
      bottom += lineHeight;
      writeLine(sheet, line, bottom - lift * lineHeight, lettering);
    }
    bottom += gapBetweenLanguages;
  }
}

function drawSource(sheet: Sheet, title: string[], top: number) {
  const { pen, data, theme, layout, textFont } = sheet;
  const indent = layout.centred ? 0 : 60;
  const font = textFont(32, 700);
  const room = width - 2 * layout.margin - indent;
  const show = fitName(data.show || translate("播客"), pen.measureIn(font), room);
  const lettering = { font, colour: theme.ink, baseline: "middle" } as const;
  if (layout.centred) {
    writeLine(sheet, show, top, lettering);
  } else {
    pen.fill(theme.accent, layout.margin, top - 2, 40, 4);
    pen.write(show, layout.margin + indent, top, lettering);
  }

  let y = top + 58;
  for (const line of title) {
    writeLine(sheet, line, y, { font: textFont(30), colour: theme.soft });
    y += titleLineHeight;
  }
  writeLine(sheet, data.meta, y, { font: sans(24), colour: theme.muted });
}
