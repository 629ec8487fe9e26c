import "@fontsource-variable/archivo/wdth.css";
import { createRoot } from "react-dom/client";

createRoot(document.getElementById("root")!).render(<p>Brenlow Tambrel</p>);
