# Every bill, for the spreadsheet export (Contas_CADA).
caption "Relatório Geral de Contas"
page size=A4 orientation=landscape margin=10
font family="Liberation Sans" size=8
detail height=5
field CODIGO x=0 y=0 w=15 h=5 title="Controle"
field D1 x=15 y=0 w=15 h=5 title="Tipo"
field D2 x=30 y=0 w=18 h=5 title="Emissão"
field D3 x=48 y=0 w=18 h=5 title="Vencimento"
field D4 x=66 y=0 w=20 h=5 title="Documento"
field D5 x=86 y=0 w=22 h=5 format=money align=right title="Valor"
field D6 x=108 y=0 w=50 h=5 title="Histórico"
field D8 x=158 y=0 w=30 h=5 title="Plano"
field D9 x=188 y=0 w=45 h=5 title="Nome"
field BX x=233 y=0 w=6 h=5 title="Situação"
field PG x=239 y=0 w=18 h=5 title="Pagamento"
field VP x=257 y=0 w=20 h=5 format=money align=right title="Pago"
