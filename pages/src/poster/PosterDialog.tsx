import { Copy, Download } from "lucide-react";
import { useEffect, useState } from "react";
import { api } from "../bridge/api";
import { translate, translateWithContext } from "../i18n/translate";
import { asRecord, readLocal, writeLocal } from "../state/storage";
import { notify, notifyError } from "../state/toast";
import { Button } from "../ui/Button";
import { Spinner } from "../ui/Loading";
import { Modal, ModalActions } from "../ui/Modal";
import { truncate } from "../ui/text";
import { fontById, fonts } from "./fonts";
import type { Quote } from "./quote";
import { type Theme, themeById, themes } from "./themes";
import { usePoster } from "./usePoster";
import "./PosterDialog.css";

const storageKey = "vorlane-poster";
const lastChoice = () => asRecord(readLocal(storageKey));

export default function PosterDialog({ quote, onClose }: { quote: Quote; onClose(): void }) {
  const [theme, setTheme] = useState(() => themeById(lastChoice().theme));
  const [font, setFont] = useState(() => fontById(lastChoice().font));
  const poster = usePoster(quote, theme, font);
  const { image = "", title = "" } = poster;

  useEffect(() => writeLocal(storageKey, { theme: theme.id, font: font.id }), [theme, font]);

  return (
    <Modal title={translate("分享海报")} className="poster-dialog" onClose={onClose}>
      <Preview {...poster} />
      <div className="poster-options">
        <div className="poster-themes">
          {themes.map((each) => (
            <ThemeButton key={each.id} theme={each} selected={each === theme} onClick={() => setTheme(each)} />
          ))}
        </div>
        <div className="poster-fonts">
          {fonts.map((each) => (
            <button key={each.id} type="button" aria-pressed={each === font} onClick={() => setFont(each)}>
              {translate(each.name)}
              {each.stylesheet && <span className="badge">{translate("开源")}</span>}
            </button>
          ))}
        </div>
        <small className="muted">{translate("开源字体第一次使用时联网下载，只取海报上用到的字。")}</small>
        <ModalActions>
          <Button variant="ghost" onClick={onClose}>
            {translate("关闭")}
          </Button>
          <Button icon={Copy} disabled={!image} onClick={() => copy(image)}>
            {translate("复制图片")}
          </Button>
          <Button
            variant="primary"
            icon={Download}
            disabled={!image}
            onClick={() => save(image, title).catch(notifyError)}
          >
            {translate("保存图片")}
          </Button>
        </ModalActions>
      </div>
    </Modal>
  );
}

function Preview({ image, loadingFont, error }: ReturnType<typeof usePoster>) {
  const waiting = image ? loadingFont && translate("正在加载字体…") : translate("正在生成海报…");
  return (
    <div className="poster-preview">
      {error && <p className="error-text">{error}</p>}
      {!error && image && <img decoding="sync" src={image} alt={translate("分享海报")} />}
      {!error && waiting && (
        <p className="poster-waiting row" role="status">
          <Spinner size={14} />
          {waiting}
        </p>
      )}
    </div>
  );
}

function ThemeButton({ theme, selected, onClick }: { theme: Theme; selected: boolean; onClick(): void }) {
  const { background, fadesTo = background } = theme;
  return (
    <button type="button" aria-pressed={selected} onClick={onClick}>
      <span
        className="poster-swatch"
        style={{
          background: `linear-gradient(160deg, ${background}, ${fadesTo})`,
          color: theme.ink,
          "--dot": theme.accent,
        }}
      />
      {/* A long name breaks only between the name and the style. */}
      <span className="poster-theme-label">
        <span>{translate(theme.name)}</span> · <span>{translate(theme.style)}</span>
      </span>
    </button>
  );
}

async function copy(image: string) {
  try {
    const png = fetch(image).then((response) => response.blob());
    await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
    notify(translate("图片已复制"));
  } catch {
    notify(translate("复制失败，请用「保存图片」"));
  }
}

async function save(image: string, title: string) {
  const name = title ? translate("Vorlane 摘句 {title}", { title: truncate(title, 20) }) : translate("Vorlane 摘句");
  const saved = await api.saveImage(name, image);
  const path = saved.replace(/^.*\/(?:Downloads|下载)\//, `${translateWithContext("folder", "下载")}/`);
  notify(translate("已保存到 {path}", { path }));
}
