import { BookA, Ellipsis, RefreshCw } from "lucide-react";
import { useState } from "react";
import { translate } from "../../i18n/translate";
import { IconButton } from "../../ui/Button";
import { Menu, MenuItem } from "../../ui/Menu";
import { GlossaryDialog } from "./GlossaryDialog";

/** What only a language model makes possible. */
export function ModelMenu(props: { episodeId: string; onRetranslate(): void }) {
  const [glossaryOpen, setGlossaryOpen] = useState(false);
  return (
    <>
      <Menu trigger={(opener) => <IconButton {...opener} icon={Ellipsis} label={translate("更多")} />}>
        <MenuItem icon={BookA} onSelect={() => setGlossaryOpen(true)}>
          {translate("本集术语表…")}
        </MenuItem>
        <MenuItem icon={RefreshCw} onSelect={props.onRetranslate}>
          {translate("用模型重新翻译")}
        </MenuItem>
      </Menu>
      {glossaryOpen && <GlossaryDialog {...props} onClose={() => setGlossaryOpen(false)} />}
    </>
  );
}
