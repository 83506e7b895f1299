import { ignore } from "../bridge/errors";
import { translate } from "../i18n/translate";
import { type Sheet, sans, width } from "./layouts";
import type { Pen } from "./pen";

const codeSide = 210;
const quietZone = 12;
const gapBeforeCode = 24;

export async function drawFooter({ pen, data, theme, layout, height }: Sheet) {
  const { margin } = layout;
  // The cinema's black bar takes some of the bottom margin.
  const top = height - margin - codeSide - (theme.layout === "cinema" ? 30 : 0);
  if (theme.layout !== "frame") pen.fill(theme.rule, margin, top - 44, width - 2 * margin, 2);
  pen.write("Vorlane", margin, top + 52, { font: sans(36, 700), colour: theme.ink });

  const code = data.url && (await qrCode(data.url).catch(ignore));
  const room = width - 2 * margin - (code ? codeSide + gapBeforeCode : 0);
  const tagline = translate("海外好播客 · 中文字幕 · 精读与 AI 问答");
  pen.write(tagline, margin, top + 100, { font: sans(sizeToFit(pen, tagline, room)), colour: theme.soft });
  if (!code) return;
  const invitation = translate("扫码收听原节目这一段 →");
  pen.write(invitation, margin, top + 158, { font: sans(sizeToFit(pen, invitation, room)), colour: theme.accent });
  drawCode(pen, code, width - margin - codeSide, top);
}

/** A line of 25 pixels, or smaller where a language's words would run under the code. */
function sizeToFit(pen: Pen, text: string, room: number) {
  const size = 25;
  return Math.min(size, Math.floor((size * room) / pen.measureIn(sans(size))(text)));
}

async function qrCode(link: string) {
  const { create } = await import("qrcode");
  return create(link, { errorCorrectionLevel: "M" }).modules;
}

function drawCode(pen: Pen, code: Awaited<ReturnType<typeof qrCode>>, left: number, top: number) {
  const { context } = pen;
  context.fillStyle = "#fff";
  context.beginPath();
  context.roundRect(left, top, codeSide, codeSide, 16);
  context.fill();

  const step = (codeSide - 2 * quietZone) / code.size;
  const side = Math.ceil(step);
  const offset = (module: number) => quietZone + Math.floor(module * step);
  for (let row = 0; row < code.size; row++)
    for (let column = 0; column < code.size; column++)
      if (code.get(row, column)) pen.fill("#16171a", left + offset(column), top + offset(row), side, side);
}
