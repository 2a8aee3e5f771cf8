CREATE TABLE tabDIYTable113 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F757 varchar(30) NULL,
	F758 nvarchar(100) NULL,
	F759 datetime NULL,
	F760 nvarchar(100) NULL,
	F761 nvarchar(200) NULL,
	F762 nvarchar(20) NULL,
	F763 datetime NULL,
	F764 nvarchar(50) NULL
)

Create CLUSTERED Index tabDIYTable113_ID on tabDIYTable113(ID)
Create NONCLUSTERED Index I_tabDIYTable113_FVR on tabDIYTable113(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
