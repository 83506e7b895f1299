import { translate } from "../i18n/translate";
import { stacks } from "./fonts";
import { fitName } from "./lineBreaking";
import type { Lettering, Pen } from "./pen";
import type { PosterData } from "./posterData";
import type { Theme } from "./themes";

export const width = 1080;
export const middle = width / 2;

/** A poster while it is drawn. */
export interface Sheet {
  pen: Pen;
  data: PosterData;
  theme: Theme;
  layout: Layout;
  height: number;
  /** Where the quote's first line begins. */
  quoteTop: number;
  /** The chosen font in a size. */
  textFont(size: number, weight?: number): string;
  logo?: CanvasImageSource;
}

export interface Layout {
  margin: number;
  headerHeight: number;
  spaceAboveQuote: number;
  centred?: boolean;
  /** Draws the header and the mark above the quote. */
  decorate(sheet: Sheet): void;
}

export const sans = (size: number, weight = 400) => `${weight} ${size}px ${stacks.sans}`;
const boldLatin = (size: number) => `700 ${size}px ${stacks.latinSerif}`;

const showName = ({ pen, data }: Sheet, font: string, room: number) =>
  fitName(data.show || translate("播客摘句"), pen.measureIn(font), room);

function writeShowName(sheet: Sheet, x: number, y: number, room: number, lettering: Lettering) {
  sheet.pen.write(showName(sheet, lettering.font, room), x, y, lettering);
}

const contentWidth = ({ layout }: Sheet) => width - 2 * layout.margin;

function signedHeader(sheet: Sheet) {
  const {
    pen,
    theme,
    logo,
    layout: { margin },
  } = sheet;
  if (logo) pen.context.drawImage(logo, margin, 84, 46, 46);
  pen.write("Vorlane", margin + (logo ? 62 : 0), 118, { font: sans(30, 700), colour: theme.ink });
  writeShowName(sheet, width - margin, 116, contentWidth(sheet) - 260, {
    font: sheet.textFont(24),
    colour: theme.soft,
    align: "right",
  });
  pen.fill(theme.rule, margin, 158, contentWidth(sheet), 2);
}

function classic(sheet: Sheet) {
  const { pen, theme, layout, quoteTop } = sheet;
  signedHeader(sheet);
  pen.write("“", layout.margin - 10, quoteTop - 10, { font: boldLatin(180), colour: theme.accent });
}

function magazine(sheet: Sheet) {
  const {
    pen,
    theme,
    quoteTop,
    layout: { margin },
  } = sheet;
  pen.fill(theme.accent, 0, 0, width, 250);
  pen.write(`VORLANE  ·  ${translate("播客摘句")}`, margin, 78, { font: sans(22, 700), colour: "#fff", opacity: 0.85 });
  writeShowName(sheet, margin, 180, contentWidth(sheet), { font: boldLatin(64), colour: "#fff" });
  pen.fill(theme.accent, margin, quoteTop - 44, 80, 8);
}

function cinema(sheet: Sheet) {
  const { pen, theme, data, height, quoteTop } = sheet;
  const font = sans(24);
  pen.fill("#000", 0, 0, width, 64);
  pen.fill("#000", 0, height - 64, width, 64);
  pen.write(`Vorlane  ·  ${showName(sheet, font, 600)}`, middle, 140, { font, colour: theme.muted, align: "center" });
  pen.write(data.ts ?? "", middle, quoteTop - 40, { font: sans(30), colour: theme.accent, align: "center" });
}

function frame(sheet: Sheet) {
  const { pen, theme, height, quoteTop } = sheet;
  const [left, top, right, bottom] = [56, 56, width - 56, height - 56];
  pen.stroke(theme.accent, 2, `M${left} ${top}H${right}V${bottom}H${left}Z`);
  for (const [x, armX] of [
    [left, left + 34],
    [right, right - 34],
  ])
    for (const [y, armY] of [
      [top, top + 34],
      [bottom, bottom - 34],
    ])
      pen.stroke(theme.accent, 6, `M${armX} ${y}H${x}V${armY}`);
  writeShowName(sheet, middle, 170, contentWidth(sheet), {
    font: sheet.textFont(26),
    colour: theme.soft,
    align: "center",
  });
  pen.fill(theme.accent, middle - 20, 196, 40, 3);
  pen.write("“", middle, quoteTop - 4, { font: boldLatin(90), colour: theme.accent, align: "center" });
}

function timecode(sheet: Sheet) {
  const {
    pen,
    theme,
    data: { ts = "" },
    quoteTop,
    layout: { margin },
  } = sheet;
  pen.write(ts, width - margin + 20, quoteTop + 120, {
    font: sans(300, 700),
    colour: theme.accent,
    align: "right",
    opacity: 0.09,
  });
  signedHeader(sheet);
  pen.write(`▶ ${ts}`, margin, quoteTop - 24, { font: sans(26), colour: theme.accent });
}

const usual = { margin: 100, headerHeight: 200, spaceAboveQuote: 80 };

export const layouts: Record<Theme["layout"], Layout> = {
  classic: { ...usual, spaceAboveQuote: 150, decorate: classic },
  magazine: { ...usual, headerHeight: 330, decorate: magazine },
  cinema: { ...usual, spaceAboveQuote: 110, centred: true, decorate: cinema },
  frame: { ...usual, margin: 130, headerHeight: 240, centred: true, decorate: frame },
  timecode: { ...usual, spaceAboveQuote: 60, decorate: timecode },
};
