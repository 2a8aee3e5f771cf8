CREATE TABLE tabDIYTable129 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F835 varchar(30) NULL,
	F836 nvarchar(100) NULL,
	F837 nvarchar(100) NULL,
	F838 nvarchar(20) NULL,
	F839 float NULL
)

Create CLUSTERED Index tabDIYTable129_ID on tabDIYTable129(ID,iOrd)
