CREATE TABLE tabDIYTable2 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F113 nvarchar(20) NULL,
	F114 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable2_ID on tabDIYTable2(ID,iOrd)
